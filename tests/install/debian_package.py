#!/usr/bin/env python3
"""Builds the .deb with CPack and checks what apt will see: the package's
Debian dependencies, computed from the program's shared libraries, and its
files at the places a desktop looks for them.

Usage: debian_package.py BUILD_DIR
"""
import os
import subprocess
import sys
import tempfile

APP_ID = "de.maischtakt.Maischtakt"
# Libraries the program and its own libraries link, by their Debian package
# names, and the window's font.
DEPENDS = ("libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6", "libqt6network6",
           "libqt6multimedia6", "libqt6charts6", "libqt6keychain1", "libsqlite3-0", "libpugixml1v5",
           "fonts-liberation2")
# The MQTT library's, which the program loads when MQTT is switched on.
DEPENDS += ("libmosquitto1",)
FILES = ("./usr/bin/maischtakt", "./usr/bin/maischtakt-sim", "./usr/bin/maischtakt-log", "./usr/bin/maischtakt-kbh",
         "./usr/bin/maischtakt-import", "./usr/bin/kettle-emulator",
         "./usr/share/maischtakt/Setup/Standard_Setup.txt", "./usr/share/maischtakt/Fonts/LiberationSans-Regular.ttf",
         "./usr/share/applications/%s.desktop" % APP_ID,
         "./usr/share/metainfo/%s.metainfo.xml" % APP_ID,
         "./usr/share/icons/hicolor/scalable/apps/%s.svg" % APP_ID)


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def run(args):
    result = subprocess.run(args, capture_output=True, text=True)
    if result.returncode != 0:
        fail("%s ended with %d:\n%s%s" % (" ".join(args), result.returncode, result.stdout, result.stderr))
    return result.stdout


def main():
    if len(sys.argv) != 2:
        fail(__doc__)
    with tempfile.TemporaryDirectory() as out:
        run(["cpack", "--config", os.path.join(sys.argv[1], "CPackConfig.cmake"), "-G", "DEB", "-B", out])
        debs = [name for name in os.listdir(out) if name.endswith(".deb")]
        if len(debs) != 1:
            fail("expected one .deb, found %s" % debs)
        deb = os.path.join(out, debs[0])
        depends = [entry.split()[0] for entry in run(["dpkg-deb", "-f", deb, "Depends"]).split(",")]
        for package in DEPENDS:
            if package not in depends:
                fail("Depends lacks %s: %s" % (package, depends))
        listing = run(["dpkg-deb", "-c", deb])
        paths = {line.split()[-1] for line in listing.splitlines()}
        for path in FILES:
            if path not in paths:
                fail("package lacks " + path)
    print("package ok")


if __name__ == "__main__":
    main()

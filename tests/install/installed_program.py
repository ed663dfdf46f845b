#!/usr/bin/env python3
"""Installs the build into a fresh prefix and proves the installation works
the way a desktop installs programs: the menu entry and AppStream data pass
their validators, the icons are in the hicolor theme, and the installed
program, whose folder holds no data, starts from a user data folder that it
fills from share/maischtakt without touching the installed files. The
libraries it loads on first use (the alarm player, the charts, MQTT, the KBH
and BeerXML readers) lie in its library folder and give their entry points.

Usage: installed_program.py BUILD_DIR
"""
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

APP_ID = "de.maischtakt.Maischtakt"
CAPTION = "MaischtaktFunk V 2.02"
# The window of a program that starts in well under a second; a loaded
# machine running the whole test suite gets this much time.
START_DEADLINE_S = 60


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def run(args, **kwargs):
    result = subprocess.run(args, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        fail("%s ended with %d:\n%s%s" % (" ".join(args), result.returncode, result.stdout, result.stderr))
    return result.stdout


def files_below(folder):
    found = set()
    for root, _dirs, names in os.walk(folder):
        for name in names:
            found.add(os.path.relpath(os.path.join(root, name), folder))
    return found


def check_desktop_files(prefix):
    share = os.path.join(prefix, "share")
    run(["desktop-file-validate", os.path.join(share, "applications", APP_ID + ".desktop")])
    run(["appstreamcli", "validate", "--no-net", os.path.join(share, "metainfo", APP_ID + ".metainfo.xml")])
    icons = [os.path.join("scalable", "apps", APP_ID + ".svg")]
    icons += [os.path.join("%dx%d" % (s, s), "apps", APP_ID + ".png") for s in (16, 24, 32, 48, 64, 128, 256)]
    for icon in icons:
        if not os.path.isfile(os.path.join(share, "icons", "hicolor", icon)):
            fail("icon missing: " + icon)
    for data in ("Setup/Standard_Setup.txt", "settings/standard.rzt", "Graphics/Feuer-ein.bmp",
                 "Fonts/LiberationSans-Regular.ttf", "Fonts/LiberationSans-Bold.ttf"):
        if not os.path.isfile(os.path.join(share, "maischtakt", data)):
            fail("data file missing: " + data)


# The program's own libraries, loaded when their part is first needed, and
# the entry point the program looks for in each.
LIBRARIES = {"maischtakt-alarm.so": "maischtakt_make_alarm_player",
             "maischtakt-charts.so": "maischtakt_make_log_chart_page",
             "maischtakt-mqtt.so": "maischtakt_make_mqtt_client",
             "maischtakt-kbh.so": "maischtakt_make_kbh_database",
             "maischtakt-beerxml.so": "maischtakt_make_beerxml_reader"}


def check_libraries(prefix):
    installed = files_below(prefix)
    for name, entry in LIBRARIES.items():
        found = [path for path in installed if os.path.basename(path) == name]
        if len(found) != 1 or not found[0].startswith("lib") or os.path.dirname(found[0]).split(os.sep)[-1] != "maischtakt":
            fail("%s is not in the program's library folder: %s" % (name, found))
        library = ctypes.CDLL(os.path.join(prefix, found[0]))
        if not hasattr(library, entry):
            fail("%s lacks its entry point %s" % (name, entry))


def start_display():
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        number = pipe.readline().strip()
    if not number:
        fail("Xvfb did not start")
    return xvfb, ":" + number


def window_shown(display):
    tree = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True,
                          env=dict(os.environ, DISPLAY=display)).stdout
    return CAPTION in tree


def check_start(prefix, home):
    share = os.path.join(prefix, "share", "maischtakt")
    before = files_below(share)
    xvfb, display = start_display()
    env = {k: v for k, v in os.environ.items() if k not in ("XDG_DATA_HOME", "QT_QPA_PLATFORM")}
    env.update(HOME=home, DISPLAY=display, XDG_RUNTIME_DIR=home)
    program = subprocess.Popen([os.path.join(prefix, "bin", "maischtakt")], env=env, cwd=home,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    try:
        deadline = time.monotonic() + START_DEADLINE_S
        while not window_shown(display):
            if program.poll() is not None:
                fail("the installed program ended with %d:\n%s" % (program.returncode, program.stdout.read().decode()))
            if time.monotonic() > deadline:
                fail("no window captioned %r within %d s" % (CAPTION, START_DEADLINE_S))
            time.sleep(0.1)
    finally:
        program.send_signal(signal.SIGTERM)
        program.wait()
        xvfb.terminate()
        xvfb.wait()
    user = os.path.join(home, ".local", "share", "Maischtakt")
    for data in ("Setup/Standard_Setup.txt", "Setup/Setup.txt", "settings/standard.rzt", "Graphics/Feuer-ein.bmp"):
        if not os.path.isfile(os.path.join(user, data)):
            fail("user folder lacks " + data)
    if files_below(share) != before:
        fail("the installed data files changed")


def main():
    if len(sys.argv) != 2:
        fail(__doc__)
    build = sys.argv[1]
    with tempfile.TemporaryDirectory() as temp:
        prefix = os.path.join(temp, "usr")
        run(["cmake", "--install", build, "--prefix", prefix])
        check_desktop_files(prefix)
        check_libraries(prefix)
        home = os.path.join(temp, "home")
        os.makedirs(home)
        check_start(prefix, home)
    print("installed program ok")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Ends the real program from outside while a brew runs, as a shutdown, a
logout, Ctrl+C or `kill PID` do, and checks that it ended as closing its
window does: every output switched off on the controller device, on every
Tasmota relay and on every Edimax plug before the process was gone, the brew
state file kept for the next start, the installation's lock released.

Every output goes to a Tasmota test server (one relay each) and to an
Edimax test server of its own; the status datagrams come to a socket of
this script, which plays the controller device and starts the brew with
the device's start command.

Usage: ended_from_outside.py PROGRAM DEVICE_SERVER SHARED_DIR
"""
import ctypes
import glob
import json
import os
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

# Guards against a hanging program on a loaded machine; no timing is tested.
START_DEADLINE_S = 60
SWITCH_DEADLINE_S = 60
END_DEADLINE_S = 30

# The outputs in their order, which is also their Tasmota relay's number.
OUTPUTS = ("Heizung", "Ruehrwerk", "Pumpe", "Alarm")
HEATER, STIRRER, PUMP = 1, 2, 3

# The reading that starts each brew, and the outputs it keeps on. The
# standard recipe's first rest heats to 57 °C with the stirrer running and
# then calls the brewer: from 20 °C the heater and stirrer run; at 70 °C the
# rest ends at once, the pump cools and the alarm pulses for the call.
BREWS = {
    "heating": ("T20.0s", (HEATER, STIRRER)),
    "cooling": ("T70.0s", (STIRRER, PUMP)),
}

CASES = [
    (signal.SIGTERM, "heating"),
    (signal.SIGTERM, "cooling"),
    (signal.SIGINT, "heating"),
    (signal.SIGHUP, "cooling"),
]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def free_udp_port():
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class DeviceServer:
    """tests/support/device_server.py on a free port, stopped by its PID."""

    def __init__(self, script, shared, folder, kind, *options):
        self.record = os.path.join(folder, "%s-%d.jsonl" % (kind, id(self)))
        open(self.record, "w").close()
        self.process = subprocess.Popen([sys.executable, script, kind, "--shared", shared, "--record", self.record]
                                        + list(options), stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline().split()
        if len(line) != 2 or line[0] != "PORT":
            fail("the %s test server did not start" % kind)
        self.address = "127.0.0.1:" + line[1]

    def requests(self):
        with open(self.record, encoding="utf-8") as f:
            return [json.loads(line) for line in f if line.strip()]

    def stop(self):
        os.kill(self.process.pid, signal.SIGTERM)
        self.process.wait()


def tasmota_commands(server, relay):
    """"On" and "Off" as relay got them, oldest first."""
    prefix = "/cm?cmnd=Power%d%%20" % relay
    return [r["path"][len(prefix):] for r in server.requests() if r["path"].startswith(prefix)]


def edimax_commands(server):
    states = []
    for request in server.requests():
        body = request["body"]
        states.append("On" if ">ON<" in body else "Off" if ">OFF<" in body else "?")
    return states


def write_settings(install, device_out, device_in, tasmota, plugs):
    with open(os.path.join(install, "Setup", "Standard_Setup.txt"), "rb") as f:
        lines = f.read().split(b"\r\n")
    values = {30: "127.0.0.1", 31: str(device_out), 32: str(device_in)}
    for n in range(4):
        values[33 + n] = "1"
        values[37 + n] = plugs[n].address
        values[84 + n] = "1"
        values[88 + n] = tasmota.address
    for number, value in values.items():
        key = lines[number - 1].split(b";", 1)[0]
        lines[number - 1] = key + b";" + value.encode("ascii")
    # "Relais 1" as the file holds it, with the relay's number at its end.
    for n in range(4):
        lines[91 + n] = lines[91 + n][:-1] + str(n + 1).encode("ascii")
    with open(os.path.join(install, "Setup", "Setup.txt"), "wb") as f:
        f.write(b"\r\n".join(lines))


def start_program(program, home, output):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "XDG_DATA_HOME")}
    # No desktop and no password store: the plug passwords stay in memory.
    env.update(QT_QPA_PLATFORM="offscreen", HOME=home, XDG_RUNTIME_DIR=home,
               DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/bus")
    return subprocess.Popen([program], env=env, cwd=home, stdout=output, stderr=subprocess.STDOUT,
                            preexec_fn=handle_signals_by_default)


def handle_signals_by_default():
    """As a terminal starts the program: a run in the background of a script
    would have SIGINT ignored, and the program keeps what it was given."""
    for number in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(number, signal.SIG_DFL)


def program_output(path):
    with open(path, errors="replace") as f:
        return f.read()


class StatusReceiver:
    """The controller device's side of the link: the status datagrams."""

    def __init__(self):
        self.socket = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.socket.bind(("127.0.0.1", 0))
        self.port = self.socket.getsockname()[1]
        self.datagrams = []

    def receive(self, timeout):
        self.socket.settimeout(timeout)
        try:
            data, _sender = self.socket.recvfrom(64)
        except socket.timeout:
            return None
        self.datagrams.append(data)
        return data

    def receive_pending(self):
        while self.receive(0.2) is not None:
            pass

    def close(self):
        self.socket.close()


def run_case(program, script, shared, end_signal, brew):
    reading, kept_on = BREWS[brew]
    name = "%s during the %s brew" % (signal.Signals(end_signal).name, brew)
    with tempfile.TemporaryDirectory() as temp:
        install = os.path.join(temp, "Maischtakt")
        shutil.copytree(os.path.dirname(program), install,
                        ignore=shutil.ignore_patterns("*.lock", "*.state", "Setup.txt", "Save.txt"))
        home = os.path.join(temp, "home")
        os.makedirs(home)
        tasmota = DeviceServer(script, shared, temp, "tasmota", "--relays", "4")
        plugs = [DeviceServer(script, shared, temp, "edimax") for _ in OUTPUTS]
        device = StatusReceiver()
        device_in = free_udp_port()
        write_settings(install, device.port, device_in, tasmota, plugs)
        output_path = os.path.join(temp, "program.out")
        copy = os.path.join(install, os.path.basename(program))
        try:
            with open(output_path, "w") as output:
                process = start_program(copy, home, output)
            try:
                if device.receive(START_DEADLINE_S) is None:
                    fail("%s: no status datagram at start:\n%s" % (name, program_output(output_path)))
                with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as sender:
                    sender.sendto(reading.encode("ascii"), ("127.0.0.1", device_in))
                deadline = time.monotonic() + SWITCH_DEADLINE_S
                while not all("On" in tasmota_commands(tasmota, n) and "On" in edimax_commands(plugs[n - 1])
                              for n in kept_on):
                    if time.monotonic() > deadline or process.poll() is not None:
                        fail("%s: outputs %s never got On:\n%s" % (name, kept_on, program_output(output_path)))
                    device.receive(0.2)
                os.kill(process.pid, end_signal)
                process.wait(END_DEADLINE_S)
            finally:
                if process.poll() is None:
                    process.kill()
                    process.wait()
            device.receive_pending()
            check_end(name, process.returncode, device, tasmota, plugs, kept_on, output_path)
            check_files_after_end(name, install)
            check_second_start(name, copy, home, install, output_path)
        finally:
            device.close()
            tasmota.stop()
            for plug in plugs:
                plug.stop()


def check_end(name, returncode, device, tasmota, plugs, kept_on, output_path):
    outputs = device.datagrams[-1][1]
    if outputs != 0:
        fail("%s: the last status datagram had the outputs 0x%02x" % (name, outputs))
    for n, output in enumerate(OUTPUTS, start=1):
        for device_name, commands in (("Tasmota relay", tasmota_commands(tasmota, n)),
                                      ("Edimax plug", edimax_commands(plugs[n - 1]))):
            if n in kept_on and not commands:
                fail("%s: the %s of %s got nothing" % (name, device_name, output))
            if commands and commands[-1] != "Off":
                fail("%s: the %s of %s got %s last" % (name, device_name, output, commands))
    if returncode != 0:
        fail("%s: the program ended with %d, not by its close path:\n%s"
             % (name, returncode, program_output(output_path)))


def check_files_after_end(name, install):
    if not glob.glob(os.path.join(install, "log", "*.state")):
        fail("%s: the brew state file is gone" % name)
    if os.path.exists(os.path.join(install, "Maischtakt.lock")):
        fail("%s: the lock file is left behind" % name)


class FolderWatch:
    """Wakes when a file in the folder is written to (inotify)."""

    IN_MODIFY, IN_MOVED_TO = 0x002, 0x080

    def __init__(self, folder):
        libc = ctypes.CDLL(None, use_errno=True)
        self.fd = libc.inotify_init1(os.O_CLOEXEC | os.O_NONBLOCK)
        if self.fd < 0 or libc.inotify_add_watch(self.fd, folder.encode(),
                                                 self.IN_MODIFY | self.IN_MOVED_TO) < 0:
            fail("inotify: " + os.strerror(ctypes.get_errno()))

    def wait(self, timeout):
        ready, _, _ = select.select([self.fd], [], [], timeout)
        if ready:
            os.read(self.fd, 4096)
        return bool(ready)

    def close(self):
        os.close(self.fd)


def lock_holder(lock):
    try:
        with open(lock) as f:
            return f.readline().strip()
    except FileNotFoundError:
        return None


def check_second_start(name, program, home, install, output_path):
    """The next start takes the installation; it then asks whether to resume
    the brew and waits there."""
    lock = os.path.join(install, "Maischtakt.lock")
    watch = FolderWatch(install)
    with open(output_path, "a") as output:
        process = start_program(program, home, output)
    try:
        deadline = time.monotonic() + START_DEADLINE_S
        while lock_holder(lock) != str(process.pid):
            if not watch.wait(max(0.0, deadline - time.monotonic())) or process.poll() is not None:
                fail("%s: a second start did not take the installation:\n%s" % (name, program_output(output_path)))
    finally:
        watch.close()
        process.kill()
        process.wait()


def main():
    if len(sys.argv) != 4:
        fail(__doc__)
    program, script, shared = sys.argv[1:]
    for end_signal, brew in CASES:
        run_case(program, script, shared, end_signal, brew)
        print("%s during the %s brew: ok" % (signal.Signals(end_signal).name, brew))


if __name__ == "__main__":
    main()

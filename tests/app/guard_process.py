#!/usr/bin/env python3
"""The guard process of the real program, during a brew whose heater and
stirrer are on, every output on a Tasmota test server and an Edimax test
server of its own, and this script as the controller device:

  killed   kill -9 of the program: within 3 s the device gets the all-off
           datagram (process state "T") and every relay and plug gets Off;
           when the guard is done, log/Wachdienst.log holds its line
  hung     kill -STOP: the same within 20 s; after kill -CONT the program
           itself sends its outputs off, the brew paused
  closed   the clean end (SIGTERM): the guard ends and switches nothing
  guard    kill -9 of the guard: a new one within 2 s, which knows the plan

Usage: guard_process.py CASE PROGRAM DEVICE_SERVER SHARED_DIR
"""
import os
import shutil
import signal
import socket
import sys
import tempfile
import time

# The signal test's helpers, imported without leaving a compiled copy in the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ended_from_outside import (DeviceServer, StatusReceiver, edimax_commands, fail, free_udp_port,  # noqa: E402
                                program_output, start_program, tasmota_commands, write_settings)

START_DEADLINE_S = 60
ON_DEADLINE_S = 60
OUTPUTS = 4
HEATER, STIRRER = 1, 2
# The standard recipe's first rest heats from 20 °C with the stirrer running.
HEATING_START = "T20.0s"
PASSWORD = "9073"
STOPPED, PAUSED = ord("T"), ord("R")


def children(pid):
    """The living processes whose parent is pid."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if fields[0] != "Z" and int(fields[1]) == pid:
            found.append(int(entry))
    return found


def guard_of(pid, other_than=None, deadline_s=5):
    deadline = time.monotonic() + deadline_s
    while time.monotonic() < deadline:
        for child in children(pid):
            try:
                with open("/proc/%d/cmdline" % child, "rb") as f:
                    arguments = f.read().split(b"\0")
            except OSError:
                continue
            if arguments[1:2] == [b"--guard"] and child != other_than:
                return child
        time.sleep(0.05)
    return None


def alive(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def stop_by_pid(pid):
    if pid is not None and alive(pid):
        os.kill(pid, signal.SIGKILL)


class Brew:
    """The program during a brew, with its test servers and its device."""

    def __init__(self, program, script, shared, temp):
        self.install = os.path.join(temp, "Maischtakt")
        shutil.copytree(os.path.dirname(program), self.install,
                        ignore=shutil.ignore_patterns("*.lock", "*.state", "Setup.txt", "Save.txt", "Wachdienst.log"))
        home = os.path.join(temp, "home")
        os.makedirs(home)
        self.tasmota = DeviceServer(script, shared, temp, "tasmota", "--relays", str(OUTPUTS))
        self.plugs = [DeviceServer(script, shared, temp, "edimax") for _ in range(OUTPUTS)]
        self.device = StatusReceiver()
        self.device_in = free_udp_port()
        write_settings(self.install, self.device.port, self.device_in, self.tasmota, self.plugs)
        self.output_path = os.path.join(temp, "program.out")
        with open(self.output_path, "w") as output:
            self.process = start_program(os.path.join(self.install, os.path.basename(program)), home, output)
        self.guard = None

    def start_heating(self):
        if self.device.receive(START_DEADLINE_S) is None:
            fail("no status datagram at start:\n" + self.output())
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as sender:
            sender.sendto(HEATING_START.encode("ascii"), ("127.0.0.1", self.device_in))
        self.wait_for(lambda: all("On" in tasmota_commands(self.tasmota, n) and "On" in edimax_commands(self.plugs[n - 1])
                                  for n in (HEATER, STIRRER)), ON_DEADLINE_S, "heater and stirrer never got On")
        self.guard = guard_of(self.process.pid)
        if self.guard is None:
            fail("the program has no guard:\n" + self.output())

    def wait_for(self, condition, seconds, failure):
        deadline = time.monotonic() + seconds
        while not condition():
            if time.monotonic() > deadline:
                fail(failure + ":\n" + self.output())
            self.device.receive(0.1)

    def commands_count(self):
        return ([len(tasmota_commands(self.tasmota, n)) for n in range(1, OUTPUTS + 1)],
                [len(edimax_commands(plug)) for plug in self.plugs])

    def switched_off_since(self, counts, datagrams):
        """Every relay and plug got Off after counts, and the device an all-off datagram in state T."""
        relays, plugs = counts
        for n in range(1, OUTPUTS + 1):
            if "Off" not in tasmota_commands(self.tasmota, n)[relays[n - 1]:]:
                return False
            if "Off" not in edimax_commands(self.plugs[n - 1])[plugs[n - 1]:]:
                return False
        return any(d[1] == 0 and d[2] == STOPPED for d in self.device.datagrams[datagrams:])

    def never_on_since(self, counts):
        relays, plugs = counts
        return not any("On" in tasmota_commands(self.tasmota, n)[relays[n - 1]:]
                       or "On" in edimax_commands(self.plugs[n - 1])[plugs[n - 1]:] for n in range(1, OUTPUTS + 1))

    def output(self):
        return program_output(self.output_path)

    def report(self):
        path = os.path.join(self.install, "log", "Wachdienst.log")
        if not os.path.exists(path):
            return None
        with open(path, "rb") as f:
            return f.read().decode("cp1252")

    def end(self):
        stop_by_pid(self.guard)
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.device.close()
        self.tasmota.stop()
        for plug in self.plugs:
            plug.stop()


def switched_off_within(brew, seconds, what):
    counts, datagrams = brew.commands_count(), len(brew.device.datagrams)
    return counts, datagrams, lambda: brew.wait_for(lambda: brew.switched_off_since(counts, datagrams), seconds,
                                                    "not everything got Off within %d s of %s" % (seconds, what))


def check_guard_keeps_nothing_of_the_program(brew):
    with open("/proc/%d/cmdline" % brew.guard, "rb") as f:
        if f.read().split(b"\0")[1:] != [b"--guard", b""]:
            fail("the guard's command line holds more than --guard")
    with open("/proc/%d/environ" % brew.guard, "rb") as f:
        if PASSWORD.encode() in f.read():
            fail("a password in the guard's environment")
    for fd in os.listdir("/proc/%d/fd" % brew.guard):
        target = os.readlink("/proc/%d/fd/%s" % (brew.guard, fd))
        if target.startswith(brew.install):
            fail("the guard holds the program's file %s open" % target)


def case_killed(brew):
    check_guard_keeps_nothing_of_the_program(brew)
    _, _, wait = switched_off_within(brew, 3, "kill -9")
    os.kill(brew.process.pid, signal.SIGKILL)
    brew.process.wait()
    wait()
    deadline = time.monotonic() + 40
    while alive(brew.guard):
        if time.monotonic() > deadline:
            fail("the guard did not end after its 30 s")
        time.sleep(0.2)
    report = brew.report()
    if report is None or report.count("\r\n") != 1 or not report.endswith("\r\n"):
        fail("log/Wachdienst.log should hold one line: %r" % report)
    for expected in ("Programm ohne Abmeldung beendet", "ausgeschaltet: Steuergerät 127.0.0.1:%d" % brew.device.port,
                     "Tasmota %s Relais 4" % brew.tasmota.address, "Edimax %s" % brew.plugs[3].address,
                     "ohne Antwort: keines"):
        if expected not in report:
            fail("%r not in the guard's report %r" % (expected, report))
    if PASSWORD in report:
        fail("the report names a password: %r" % report)


def case_hung(brew):
    counts, _, wait = switched_off_within(brew, 20, "kill -STOP")
    os.kill(brew.process.pid, signal.SIGSTOP)
    try:
        wait()
    finally:
        os.kill(brew.process.pid, signal.SIGCONT)
    datagrams = len(brew.device.datagrams)
    brew.wait_for(lambda: any(d[2] == PAUSED for d in brew.device.datagrams[datagrams:]), 10,
                  "the program back from its hang sent no paused status")
    brew.device.receive_pending()
    if any(d[1] != 0 for d in brew.device.datagrams[datagrams:]):
        fail("an output went on again after the hang: %r" % brew.device.datagrams[datagrams:])
    if not brew.never_on_since(counts):
        fail("a relay or plug got On again after the hang")


def case_closed(brew):
    datagrams = len(brew.device.datagrams)
    os.kill(brew.process.pid, signal.SIGTERM)
    brew.process.wait(30)
    deadline = time.monotonic() + 5
    while alive(brew.guard):
        if time.monotonic() > deadline:
            fail("the guard goes on after the clean end")
        time.sleep(0.05)
    brew.device.receive_pending()
    # The program's own last datagram has its outputs off in the state of
    # the brew; the guard's would be in state T.
    stopped = [d for d in brew.device.datagrams[datagrams:] if d[2] == STOPPED]
    if stopped or brew.report() is not None:
        fail("the guard switched after the clean end: %r, report %r" % (stopped, brew.report()))


def case_guard(brew):
    old = brew.guard
    os.kill(old, signal.SIGKILL)
    brew.guard = guard_of(brew.process.pid, other_than=old, deadline_s=2)
    if brew.guard is None:
        fail("no new guard within 2 s:\n" + brew.output())
    # The new guard knows the plan.
    _, _, wait = switched_off_within(brew, 3, "kill -9 after the guard's restart")
    time.sleep(1.5)
    os.kill(brew.process.pid, signal.SIGKILL)
    brew.process.wait()
    wait()


CASES = {"killed": case_killed, "hung": case_hung, "closed": case_closed, "guard": case_guard}


def main():
    if len(sys.argv) != 5 or sys.argv[1] not in CASES:
        fail(__doc__)
    case, program, script, shared = sys.argv[1:]
    with tempfile.TemporaryDirectory() as temp:
        brew = Brew(program, script, shared, temp)
        try:
            brew.start_heating()
            CASES[case](brew)
        finally:
            brew.end()
    print("%s: ok" % case)


if __name__ == "__main__":
    main()

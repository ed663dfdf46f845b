#!/usr/bin/env python3
"""The real program (offscreen) with MQTT against a real mosquitto on a free
port of 127.0.0.1 with a configuration of its own, watched by mosquitto_sub,
with this script as the controller device:

  - the Home Assistant discovery messages are valid JSON with the fields
    Home Assistant needs, for one device;
  - the temperature the device sends arrives on its topic;
  - the brewer call arrives, and an OK on the command topic answers it only
    when "Bedienung über MQTT erlauben" is on;
  - the broker killed and restarted: the program connects again and a new
    subscriber gets the retained state;
  - the program killed with SIGKILL: the broker publishes its last will
    "offline"; ended with SIGTERM: it says "offline" itself.

Usage: mqtt_broker.py PROGRAM
"""
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from ended_from_outside import fail, free_udp_port, program_output, start_program, StatusReceiver  # noqa: E402

PREFIX = "maischtakt/kessel-1/"
NODE = "maischtakt_kessel-1"
DEADLINE_S = 30
# The standard recipe's first rest: 57 °C, then the brewer call.
START = "T20.0s"
AT_MASH_IN = "T57.5t"
CALL = "Malz einfüllen!"


def free_tcp_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class Broker:
    """mosquitto with a configuration of its own, stopped by its PID."""

    def __init__(self, temp):
        self.port = free_tcp_port()
        self.config = os.path.join(temp, "mosquitto.conf")
        self.log = os.path.join(temp, "mosquitto.log")
        with open(self.config, "w") as f:
            f.write("listener %d 127.0.0.1\nallow_anonymous true\npersistence false\n" % self.port)
        self.process = None
        self.start()

    def start(self):
        with open(self.log, "a") as log:
            self.process = subprocess.Popen(["mosquitto", "-c", self.config], stdout=log, stderr=subprocess.STDOUT)
        deadline = time.monotonic() + DEADLINE_S
        while time.monotonic() < deadline:
            try:
                socket.create_connection(("127.0.0.1", self.port), timeout=1).close()
                return
            except OSError:
                if self.process.poll() is not None:
                    break
                time.sleep(0.05)
        fail("mosquitto did not start:\n" + open(self.log).read())

    def kill(self):
        if self.process and self.process.poll() is None:
            os.kill(self.process.pid, signal.SIGKILL)
            self.process.wait()


class Subscriber:
    """mosquitto_sub on every topic, retained messages included."""

    def __init__(self, port):
        self.process = subprocess.Popen(
            ["mosquitto_sub", "-h", "127.0.0.1", "-p", str(port), "-t", "#", "-F", "%r\t%t\t%p"],
            stdout=subprocess.PIPE)
        self.lock = threading.Lock()
        self.latest = {}
        self.retained = {}
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        for raw in self.process.stdout:
            fields = raw.decode("utf-8", "replace").rstrip("\n").split("\t", 2)
            if len(fields) == 3:
                with self.lock:
                    self.latest[fields[1]] = fields[2]
                    # Retained as the broker handed it over when this one subscribed.
                    self.retained[fields[1]] = self.retained.get(fields[1], False) or fields[0] == "1"

    def value(self, topic):
        with self.lock:
            return self.latest.get(topic)

    def topics(self):
        with self.lock:
            return dict(self.latest)

    def wait_for(self, topic, payload, what, program=None):
        deadline = time.monotonic() + DEADLINE_S
        while self.value(topic) != payload:
            if time.monotonic() > deadline:
                fail("%s: %s is %r, not %r\n%s" % (what, topic, self.value(topic), payload,
                                                   program.output() if program else ""))
            time.sleep(0.05)

    def stop(self):
        if self.process.poll() is None:
            os.kill(self.process.pid, signal.SIGKILL)
            self.process.wait()


class Program:
    """The program in an installation of its own, with MQTT on."""

    def __init__(self, program, temp, broker_port, allow_commands):
        self.install = os.path.join(temp, "Maischtakt")
        shutil.copytree(os.path.dirname(program), self.install,
                        ignore=shutil.ignore_patterns("*.lock", "*.state", "Setup.txt", "Save.txt", "Netzwerk*.txt",
                                                      "Wachdienst.log"))
        home = os.path.join(temp, "home")
        os.makedirs(home)
        self.device = StatusReceiver()
        self.device_in = free_udp_port()
        self.write_settings(broker_port, allow_commands)
        self.output_path = os.path.join(temp, "program.out")
        with open(self.output_path, "w") as output:
            self.process = start_program(os.path.join(self.install, os.path.basename(program)), home, output)

    def write_settings(self, broker_port, allow_commands):
        with open(os.path.join(self.install, "Setup", "Standard_Setup.txt"), "rb") as f:
            lines = f.read().split(b"\r\n")
        for number, value in {30: "127.0.0.1", 31: str(self.device.port), 32: str(self.device_in)}.items():
            key = lines[number - 1].split(b";", 1)[0]
            lines[number - 1] = key + b";" + value.encode("ascii")
        with open(os.path.join(self.install, "Setup", "Setup.txt"), "wb") as f:
            f.write(b"\r\n".join(lines))
        network = ("MQTT;1\r\nMQTT-Broker;127.0.0.1\r\nMQTT-Port;%d\r\nHome-Assistant-Erkennung;1\r\n"
                   "Bedienung über MQTT erlauben;%d\r\n" % (broker_port, 1 if allow_commands else 0))
        with open(os.path.join(self.install, "Setup", "Netzwerk.txt"), "wb") as f:
            f.write(network.encode("cp1252"))

    def send(self, datagram):
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as sender:
            sender.sendto(datagram.encode("ascii"), ("127.0.0.1", self.device_in))

    def brew_to_the_call(self, subscriber):
        if self.device.receive(DEADLINE_S) is None:
            fail("no status datagram at start:\n" + self.output())
        self.send(START)
        subscriber.wait_for(PREFIX + "prozess", "Läuft", "the brew started", self)
        deadline = time.monotonic() + DEADLINE_S
        while subscriber.value(PREFIX + "brauerruf") != CALL:
            if time.monotonic() > deadline:
                fail("no brewer call on %sbrauerruf:\n%s" % (PREFIX, self.output()))
            self.send(AT_MASH_IN)
            self.device.receive(0.5)

    def output(self):
        return program_output(self.output_path)

    def end(self, number):
        if self.process.poll() is None:
            os.kill(self.process.pid, number)
            self.process.wait(DEADLINE_S)


def publish(port, topic, payload):
    subprocess.run(["mosquitto_pub", "-h", "127.0.0.1", "-p", str(port), "-t", topic, "-m", payload], check=True)


def check_discovery(subscriber, port, program):
    """The configurations as they arrive, then as a subscriber that comes
    after them gets them: retained, all of them."""
    configs = check_configs(subscriber, program)
    late = Subscriber(port)
    try:
        deadline = time.monotonic() + DEADLINE_S
        while not all(late.retained.get(topic) for topic in configs):
            if time.monotonic() > deadline:
                fail("not retained: %s" % sorted(t for t in configs if not late.retained.get(t)))
            time.sleep(0.05)
    finally:
        late.stop()


def check_configs(subscriber, program):
    deadline = time.monotonic() + DEADLINE_S
    configs = {}
    while len(configs) < 14:
        configs = {t: p for t, p in subscriber.topics().items()
                   if t.startswith("homeassistant/") and "/button/" not in t and p}
        if time.monotonic() > deadline:
            fail("only %d discovery messages: %s" % (len(configs), sorted(configs)))
        time.sleep(0.05)
    unique_ids, devices = set(), set()
    for topic, payload in configs.items():
        parts = topic.split("/")
        if len(parts) != 5 or parts[1] not in ("sensor", "binary_sensor") or parts[2] != NODE or parts[4] != "config":
            fail("a discovery topic of another form: " + topic)
        config = json.loads(payload)
        for key in ("name", "unique_id", "state_topic", "availability_topic", "device"):
            if key not in config:
                fail("%s lacks %s: %s" % (topic, key, payload))
        if config["availability_topic"] != PREFIX + "status" or not config["state_topic"].startswith(PREFIX):
            fail("%s has other topics: %s" % (topic, payload))
        unique_ids.add(config["unique_id"])
        devices.add(json.dumps(config["device"], sort_keys=True))
    if len(unique_ids) != len(configs) or len(devices) != 1:
        fail("%d unique ids for %d entities, %d devices" % (len(unique_ids), len(configs), len(devices)))
    actual = json.loads(configs["homeassistant/sensor/%s/temperatur_ist/config" % NODE])
    if (actual.get("device_class"), actual.get("unit_of_measurement"), actual.get("state_class")) != (
            "temperature", "°C", "measurement"):
        fail("the actual temperature's configuration: %s" % actual)
    if "name" not in json.loads(next(iter(devices))) or "identifiers" not in json.loads(next(iter(devices))):
        fail("the device lacks its name or identifiers: " + next(iter(devices)))
    return configs


def commands_not_allowed(program_path):
    """OK ignored; the program killed leaves its last will."""
    with tempfile.TemporaryDirectory() as temp:
        broker = Broker(temp)
        subscriber = Subscriber(broker.port)
        program = Program(program_path, temp, broker.port, allow_commands=False)
        try:
            subscriber.wait_for(PREFIX + "status", "online", "the program connected", program)
            check_discovery(subscriber, broker.port, program)
            if subscriber.value("homeassistant/button/%s/ok/config" % NODE):
                fail("a button for OK while commands are not allowed")
            program.send("T47.3t")
            subscriber.wait_for(PREFIX + "temperatur/ist", "47.3", "the device's temperature", program)
            program.brew_to_the_call(subscriber)
            publish(broker.port, PREFIX + "befehl", "OK")
            # Three send ticks: an OK that were taken would have shown by now.
            program.device.receive(3)
            if subscriber.value(PREFIX + "brauerruf") != CALL:
                fail("an OK answered the brewer call though commands are not allowed:\n" + program.output())
            program.end(signal.SIGKILL)
            subscriber.wait_for(PREFIX + "status", "offline", "the last will of the killed program")
        finally:
            program.end(signal.SIGKILL)
            subscriber.stop()
            broker.kill()


def commands_allowed(program_path):
    """OK answers the call; the broker restarted gets the state again; SIGTERM says offline."""
    with tempfile.TemporaryDirectory() as temp:
        broker = Broker(temp)
        subscriber = Subscriber(broker.port)
        program = Program(program_path, temp, broker.port, allow_commands=True)
        try:
            subscriber.wait_for(PREFIX + "status", "online", "the program connected", program)
            program.brew_to_the_call(subscriber)
            publish(broker.port, PREFIX + "befehl", "OK")
            subscriber.wait_for(PREFIX + "brauerruf", "", "the OK answered the brewer call", program)

            subscriber.stop()
            broker.kill()
            broker.start()
            subscriber = Subscriber(broker.port)
            # The program tries again after 1, 2, 4 s...
            subscriber.wait_for(PREFIX + "status", "online", "the program connected to the restarted broker", program)
            subscriber.wait_for(PREFIX + "prozess", "Läuft", "the state after the restart", program)
            late = Subscriber(broker.port)
            try:
                late.wait_for(PREFIX + "temperatur/ist", "57.5", "the retained temperature after the restart", program)
                for topic in ("status", "prozess", "temperatur/ist", "zustand"):
                    if not late.retained.get(PREFIX + topic):
                        fail("%s%s is not retained after the restart: %s" % (PREFIX, topic, late.topics()))
            finally:
                late.stop()
            program.end(signal.SIGTERM)
            if program.process.returncode != 0:
                fail("the program ended with %s after SIGTERM:\n%s" % (program.process.returncode, program.output()))
            subscriber.wait_for(PREFIX + "status", "offline", "the program's own offline at its end")
            # A proper close, not the will: mosquitto tells the two apart.
            with open(broker.log) as log:
                if "Client %s disconnected." % NODE not in log.read():
                    fail("the program did not close its connection properly:\n" + open(broker.log).read())
        finally:
            program.end(signal.SIGKILL)
            subscriber.stop()
            broker.kill()


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        sys.exit(2)
    commands_not_allowed(sys.argv[1])
    commands_allowed(sys.argv[1])
    print("MQTT against a real broker: passed")


if __name__ == "__main__":
    main()

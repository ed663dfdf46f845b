"""The real program with its web view switched on, on 127.0.0.1, for the
tests of the web view: a copy of the build's installation in a folder of its
own, the controller device played by a UDP socket of the test, and the
program's settings written as the brewer's page "Netzwerk" would.
"""
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile

KEY = "5f0c2a9e41d7b3686e1f0a2c9d4b7e13"
# Guards against a hanging program on a loaded machine; no timing is tested here.
START_DEADLINE_S = 60


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def free_port(kind):
    with socket.socket(socket.AF_INET, kind) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class WebProgram:
    """Started in __enter__, ended by its PID in __exit__."""

    def __init__(self, program, allow_control):
        self.program = program
        self.allow_control = allow_control
        self.temp = tempfile.TemporaryDirectory()
        self.web_port = free_port(socket.SOCK_STREAM)
        self.device_in = free_port(socket.SOCK_DGRAM)
        self.device = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.device.bind(("127.0.0.1", 0))
        self.process = None

    def __enter__(self):
        install = os.path.join(self.temp.name, "Maischtakt")
        shutil.copytree(os.path.dirname(self.program), install,
                        ignore=shutil.ignore_patterns("*.lock", "*.state", "Setup.txt", "Save.txt", "Netzwerk*.txt"))
        home = os.path.join(self.temp.name, "home")
        os.makedirs(home, mode=0o700)
        self.write_settings(install)
        self.output = os.path.join(self.temp.name, "program.out")
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "XDG_DATA_HOME")}
        # No desktop and no password store: the key is kept in the 0600 file.
        env.update(QT_QPA_PLATFORM="offscreen", HOME=home, XDG_RUNTIME_DIR=home,
                   DBUS_SESSION_BUS_ADDRESS="unix:path=/nonexistent/bus")
        with open(self.output, "w") as out:
            self.process = subprocess.Popen([os.path.join(install, os.path.basename(self.program))], env=env,
                                            cwd=home, stdout=out, stderr=subprocess.STDOUT)
        self.wait_for_server()
        return self

    def __exit__(self, *exc):
        self.end()
        self.device.close()
        self.temp.cleanup()

    def end(self, how=signal.SIGTERM):
        if self.process is not None and self.process.poll() is None:
            os.kill(self.process.pid, how)
            try:
                self.process.wait(30)
            except subprocess.TimeoutExpired:
                os.kill(self.process.pid, signal.SIGKILL)
                self.process.wait()

    def write_settings(self, install):
        with open(os.path.join(install, "Setup", "Standard_Setup.txt"), "rb") as f:
            lines = f.read().split(b"\r\n")
        device_out = self.device.getsockname()[1]
        for number, value in {30: "127.0.0.1", 31: str(device_out), 32: str(self.device_in)}.items():
            key = lines[number - 1].split(b";", 1)[0]
            lines[number - 1] = key + b";" + value.encode("ascii")
        with open(os.path.join(install, "Setup", "Setup.txt"), "wb") as f:
            f.write(b"\r\n".join(lines))
        network = ["Web-Ansicht;1", "Web-Port;%d" % self.web_port,
                   "Bedienung über Web erlauben;%d" % (1 if self.allow_control else 0),
                   "Web-Adresse;127.0.0.1", "Web-Zugangsschluessel;" + KEY]
        with open(os.path.join(install, "Setup", "Netzwerk.txt"), "wb") as f:
            f.write("".join(line + "\r\n" for line in network).encode("cp1252"))

    def wait_for_server(self):
        """The first status datagram goes out once the window shows, and
        the web view listens before that."""
        self.device.settimeout(START_DEADLINE_S)
        try:
            self.device.recvfrom(64)
        except socket.timeout:
            fail("no status datagram at start:\n" + self.program_output())
        try:
            socket.create_connection(("127.0.0.1", self.web_port), timeout=5).close()
        except OSError as error:
            fail("the web view does not listen: %s\n%s" % (error, self.program_output()))

    def program_output(self):
        with open(self.output, errors="replace") as f:
            return f.read()

    def send_reading(self, datagram):
        """A datagram of the controller device: "T63.0t", or "T20.0s" with the start command."""
        self.device.sendto(datagram.encode("ascii"), ("127.0.0.1", self.device_in))

    def url(self, path="/"):
        return "http://127.0.0.1:%d%s" % (self.web_port, path)

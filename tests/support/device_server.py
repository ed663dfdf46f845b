#!/usr/bin/env python3
"""Plays a Tasmota device or an Edimax smart plug on 127.0.0.1 for the tests.

It answers with the real device replies of the shared fixtures, prints
"PORT <n>" once it listens, and writes one JSON line per request into the
record file: method, path, body, the Authorization header and what the
device made of it.
"""

import argparse
import base64
import hashlib
import http.server
import json
import os
import re
import threading
import time
import urllib.parse


def read_fixture(args, relative):
    with open(os.path.join(args.shared, "devices", relative), "rb") as f:
        return f.read()


def md5(text):
    return hashlib.md5(text.encode("utf-8")).hexdigest()


def digest_params(header):
    return {key: quoted or bare for key, quoted, bare in re.findall(r'(\w+)=(?:"([^"]*)"|([^\s,]*))', header)}


class Challenge:
    """The plug's Digest challenge, as a real plug sent it."""

    def __init__(self, args):
        text = read_fixture(args, "edimax/digest-challenge-401.txt").decode("ascii")
        line = next(l for l in text.splitlines() if l.lower().startswith("www-authenticate:"))
        self.header = line.split(":", 1)[1].strip()
        params = digest_params(self.header)
        self.realm = params["realm"]
        self.nonce = params["nonce"]


class Recorder:
    def __init__(self, path):
        self.path = path
        self.lock = threading.Lock()

    def write(self, entry):
        with self.lock, open(self.path, "a", encoding="utf-8") as f:
            f.write(json.dumps(entry) + "\n")


class Handler(http.server.BaseHTTPRequestHandler):
    server_version = "DeviceStandIn/1.0"

    def log_message(self, format, *args):
        pass

    def do_GET(self):
        self.handle_request(b"")

    def do_POST(self):
        length = int(self.headers.get("Content-Length") or 0)
        self.handle_request(self.rfile.read(length))

    def handle_request(self, body):
        args = self.server.args
        entry = {"method": self.command, "path": self.path, "body": body.decode("utf-8", "replace"),
                 "authorization": self.headers.get("Authorization", "")}
        if args.silent:
            self.server.recorder.write(dict(entry, outcome="silent"))
            time.sleep(60)
            return
        if args.delay_ms:
            time.sleep(args.delay_ms / 1000.0)
        if args.kind == "tasmota":
            status, reply, headers, outcome = self.tasmota()
        else:
            status, reply, headers, outcome = self.edimax(body)
        self.server.recorder.write(dict(entry, outcome=outcome, status=status))
        if args.trickle:
            self.send_trickle()
            return
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(reply)))
        self.end_headers()
        self.wfile.write(reply)

    def send_trickle(self):
        # A reply that never ends: one byte every 200 ms for a minute.
        self.send_response(200)
        self.send_header("Content-Length", "1000")
        self.end_headers()
        for _ in range(300):
            try:
                self.wfile.write(b" ")
                self.wfile.flush()
            except OSError:
                return
            time.sleep(0.2)

    def tasmota(self):
        args = self.server.args
        query = urllib.parse.urlsplit(self.path).query
        command = urllib.parse.parse_qs(query).get("cmnd", [""])[0]
        if args.web_password:
            return 401, read_fixture(args, "tasmota/web-password-missing-401.json"), [], "password"
        if command.lower() == "status 10":
            return 200, read_fixture(args, "tasmota/" + args.status), [], "status"
        match = re.fullmatch(r"Power(\d+) (On|Off)", command)
        if not match:
            return 400, b"{}", [], "unknown"
        if args.power_reply:
            return 200, read_fixture(args, "tasmota/" + args.power_reply), [], "power"
        relay, state = int(match.group(1)), match.group(2).upper()
        if relay > args.relays:
            return 200, b"{}", [], "power"
        name = "POWER" if args.relays == 1 else "POWER%d" % relay
        return 200, json.dumps({name: state}, separators=(",", ":")).encode(), [], "power"

    def edimax(self, body):
        args = self.server.args
        challenge = self.server.challenge
        authorization = self.headers.get("Authorization", "")
        unauthorized = (401, b"", [("WWW-Authenticate", challenge.header)])
        if authorization.startswith("Basic "):
            user, _, password = base64.b64decode(authorization[6:]).decode("utf-8").partition(":")
            if args.auth == "digest" or (user, password) != (args.user, args.password):
                return unauthorized + ("basic-refused",)
            outcome = "basic-ok"
        elif authorization.startswith("Digest "):
            if not self.digest_valid(digest_params(authorization[7:]), challenge):
                return unauthorized + ("digest-refused",)
            outcome = "digest-ok"
        else:
            return unauthorized + ("challenge",)
        if b'id="edimax"' not in body:
            return 200, b"XML Header error", [], outcome
        reply = "edimax/reply-setup-failed.xml" if args.refuse else "edimax/reply-setup-ok.xml"
        return 200, read_fixture(args, reply), [("Content-Type", "text/xml")], outcome

    def digest_valid(self, params, challenge):
        args = self.server.args
        if params.get("username") != args.user or params.get("realm") != challenge.realm:
            return False
        if params.get("nonce") != challenge.nonce or params.get("uri") != self.path:
            return False
        ha1 = md5("%s:%s:%s" % (args.user, challenge.realm, args.password))
        ha2 = md5("%s:%s" % (self.command, params["uri"]))
        expected = md5(":".join([ha1, challenge.nonce, params.get("nc", ""), params.get("cnonce", ""),
                                 params.get("qop", ""), ha2]))
        return params.get("response") == expected


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("kind", choices=["tasmota", "edimax"])
    parser.add_argument("--shared", required=True, help="the shared folder with devices/")
    parser.add_argument("--record", required=True, help="file for one JSON line per request")
    parser.add_argument("--silent", action="store_true", help="read each request and never answer")
    parser.add_argument("--trickle", action="store_true", help="answer one byte every 200 ms")
    parser.add_argument("--delay-ms", type=int, default=0)
    parser.add_argument("--relays", type=int, default=1)
    parser.add_argument("--status", default="status10-ds18b20.json")
    parser.add_argument("--power-reply", default="")
    parser.add_argument("--web-password", action="store_true")
    parser.add_argument("--user", default="admin")
    parser.add_argument("--password", default="9073")
    parser.add_argument("--auth", choices=["both", "digest"], default="both")
    parser.add_argument("--refuse", action="store_true", help="the plug answers FAILED")
    args = parser.parse_args()

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    server.args = args
    server.recorder = Recorder(args.record)
    server.challenge = Challenge(args) if args.kind == "edimax" else None
    print("PORT %d" % server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()

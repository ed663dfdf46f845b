#!/usr/bin/env python3
"""The web view of the real program on 127.0.0.1: every status it answers,
the key rules and the lock-out, the control POSTs with and without
"Bedienung über Web erlauben", bad input and a request while the program
closes; the brew goes on meanwhile (the status datagrams keep coming).

Usage: web_view.py PROGRAM
"""
import json
import signal
import socket
import sys
import time

from web_program import KEY, WebProgram, fail

COOKIE = "maischtakt_key=" + KEY


def exchange(program, raw, source="127.0.0.1", timeout=20):
    """Sends raw bytes from the source address; the whole answer."""
    with socket.create_connection(("127.0.0.1", program.web_port), timeout=timeout,
                                  source_address=(source, 0)) as s:
        s.sendall(raw)
        chunks = []
        while True:
            chunk = s.recv(65536)
            if not chunk:
                return b"".join(chunks)
            chunks.append(chunk)


def request(program, method, path, headers=(), body=b"", source="127.0.0.1"):
    head = "%s %s HTTP/1.1\r\nHost: kessel\r\n" % (method, path)
    head += "".join("%s: %s\r\n" % h for h in headers)
    if body or method == "POST":
        head += "Content-Length: %d\r\n" % len(body)
    answer = exchange(program, head.encode("ascii") + b"\r\n" + body, source)
    head_bytes, _, body_bytes = answer.partition(b"\r\n\r\n")
    lines = head_bytes.decode("latin-1").split("\r\n")
    status = int(lines[0].split()[1]) if lines and len(lines[0].split()) > 1 else 0
    return status, lines[1:], body_bytes


def expect(what, got, wanted):
    if got != wanted:
        fail("%s: got %r, expected %r" % (what, got, wanted))


def state(program):
    status, _, body = request(program, "GET", "/api/zustand", [("Cookie", COOKIE)])
    expect("the state with the cookie", status, 200)
    return json.loads(body)


def wait_for(program, what, test, deadline_s=30):
    """Polls the state until test holds; the deadline only guards against a hang."""
    end = time.monotonic() + deadline_s
    while time.monotonic() < end:
        s = state(program)
        if test(s):
            return s
        program.device.settimeout(0.3)
        try:
            program.device.recvfrom(64)
        except socket.timeout:
            pass
    fail("%s never came: %s" % (what, json.dumps(state(program), ensure_ascii=False)))


def check_key_rules(program):
    for path, headers in (("/", []), ("/api/zustand", []), ("/?key=" + "0" * 32, []),
                          ("/", [("Cookie", "maischtakt_key=" + "1" * 32)]), ("/../Setup/Setup.txt", [])):
        status, head, body = request(program, "GET", path, headers)
        expect("GET %s without the key" % path, (status, body), (403, b""))
        if any(h.lower().startswith("set-cookie") for h in head):
            fail("a request without the key got a cookie")
    status, head, body = request(program, "GET", "/?key=" + KEY)
    expect("the page with the key", status, 200)
    cookies = [h for h in head if h.lower().startswith("set-cookie:")]
    if not cookies or "HttpOnly" not in cookies[0] or "SameSite=Strict" not in cookies[0]:
        fail("the first visit set no strict cookie: %s" % cookies)
    if b'<html lang="de">' not in body:
        fail("the page is not the German one")
    expect("the page with the cookie", request(program, "GET", "/", [("Cookie", COOKIE)])[0], 200)


def check_bad_input(program):
    cases = [
        ("a path with ..", b"GET /../Setup/Setup.txt HTTP/1.1\r\nCookie: %s\r\n\r\n" % COOKIE.encode(), 400),
        ("an escaped ..", b"GET /%%2e%%2e/Setup/Setup.txt HTTP/1.1\r\nCookie: %s\r\n\r\n" % COOKIE.encode(), 400),
        ("a file by its name", b"GET /Setup/Setup.txt HTTP/1.1\r\nCookie: %s\r\n\r\n" % COOKIE.encode(), 404),
        ("an over-long request line", b"GET /" + b"a" * 100000 + b" HTTP/1.1\r\n\r\n", 414),
        ("over-long headers", b"GET / HTTP/1.1\r\nX-A: " + b"b" * 100000 + b"\r\n\r\n", 431),
        ("an over-long body", b"POST /api/ok HTTP/1.1\r\nContent-Length: 100000000\r\n\r\n" + b"c" * 4096, 413),
        ("a body of no length", b"POST /api/ok HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 501),
        ("no HTTP", b"HELLO\r\n\r\n", 400),
        ("a GET of a command", b"GET /api/pause HTTP/1.1\r\nCookie: %s\r\n\r\n" % COOKIE.encode(), 405),
    ]
    for what, raw, status in cases:
        answer = exchange(program, raw)
        expect(what, int(answer.split(b" ", 2)[1]) if answer else 0, status)


def check_many_connections(program):
    """200 at once: each gets an answer, some 503; the program answers after."""
    sockets = [socket.create_connection(("127.0.0.1", program.web_port), timeout=20) for _ in range(200)]
    statuses = []
    for s in sockets:
        s.sendall(("GET /api/zustand HTTP/1.1\r\nCookie: %s\r\n\r\n" % COOKIE).encode())
    for s in sockets:
        answer = b""
        while True:
            chunk = s.recv(65536)
            if not chunk:
                break
            answer += chunk
        s.close()
        statuses.append(int(answer.split(b" ", 2)[1]) if answer else 0)
    if set(statuses) - {200, 503} or 200 not in statuses or 503 not in statuses:
        fail("200 connections at once were answered %s" % sorted(set(statuses)))
    expect("a request after them", state(program)["kettle"], "Kessel 1")


def check_slow_client(program):
    """A request that is never finished is answered 408 within the limit."""
    with socket.create_connection(("127.0.0.1", program.web_port), timeout=30) as s:
        s.sendall(b"GET / HTTP/1.1\r\nHost: ke")
        start = time.monotonic()
        answer = s.recv(4096)
        expect("a slow client", int(answer.split(b" ", 2)[1]), 408)
        if time.monotonic() - start > 25:
            fail("the slow client was answered only after %.0f s" % (time.monotonic() - start))


def check_lock_out(program):
    for _ in range(10):
        request(program, "GET", "/?key=" + "9" * 32, source="127.0.0.3")
    expect("the right key after ten wrong ones", request(program, "GET", "/?key=" + KEY, source="127.0.0.3")[0], 403)
    locked = "Web-Ansicht: 10 falsche Schlüssel von 127.0.0.3, diese Adresse ist für eine Minute gesperrt."
    messages = wait_for(program, "the lock-out's message line", lambda s: locked in s["messages"])["messages"]
    expect("the lock-out's message lines", messages.count(locked), 1)
    if any(KEY in m for m in messages):
        fail("the key stands in the message log")


def post(program, path, body=b"", key_header=True):
    headers = [("X-Maischtakt-Key", KEY)] if key_header else [("Cookie", COOKIE)]
    if body:
        headers.append(("Content-Type", "application/x-www-form-urlencoded"))
    return request(program, "POST", path, headers, body)


def check_control(program):
    expect("Start of a stopped brew", post(program, "/api/start")[0], 409)
    expect("a command with the cookie only", post(program, "/api/pause", key_header=False)[0], 403)
    # 70 °C: the first rest (57 °C, no holding time) has its brewer call at once.
    program.send_reading("T70.0s")
    wait_for(program, "the brewer call", lambda s: s["brewerCall"] == "Malz einfüllen!")
    expect("OK on the brewer call", post(program, "/api/ok")[0], 200)
    wait_for(program, "the call answered", lambda s: s["brewerCall"] is None)
    expect("Pause", post(program, "/api/pause")[0], 200)
    wait_for(program, "the pause", lambda s: s["state"] == "paused")
    expect("Pause again", post(program, "/api/pause")[0], 409)
    expect("Start after the pause", post(program, "/api/start", b"automatik=ja")[0], 200)
    wait_for(program, "the brew running again", lambda s: s["state"] == "running")


def check_closing(program):
    """A request begun before the program closes hears 503."""
    with socket.create_connection(("127.0.0.1", program.web_port), timeout=30) as s:
        s.sendall(b"GET / HT")
        # The state answered: the connection is known to the program.
        state(program)
        program.end(signal.SIGTERM)
        answer = s.recv(4096)
    if answer and int(answer.split(b" ", 2)[1]) != 503:
        fail("a request while closing got %r" % answer[:40])
    if not answer:
        fail("a request while closing got no answer")
    expect("the program's end", program.process.returncode, 0)


def main():
    program_path = sys.argv[1]
    with WebProgram(program_path, allow_control=True) as program:
        check_key_rules(program)
        check_bad_input(program)
        program.send_reading("T20.0t")
        wait_for(program, "the device's temperature", lambda s: s["actualText"] == "20.0 °C")
        check_many_connections(program)
        check_slow_client(program)
        check_control(program)
        check_lock_out(program)
        check_closing(program)
    with WebProgram(program_path, allow_control=False) as program:
        status, _, body = post(program, "/api/pause")
        expect("a command without the setting", (status, body.decode()), (403, "Bedienung über Web ist nicht erlaubt."))
        control = state(program)["control"]
        expect("what the page may offer", control, {"acknowledge": False, "pause": False, "start": False})
    print("web view: every status, the key rules and the control as expected")


if __name__ == "__main__":
    main()

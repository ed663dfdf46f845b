#!/usr/bin/env python3
"""The web view in a real browser: Debian's chromium, headless, driven
through its DevTools protocol against the real program. The page loads with
the key, shows the temperature the test's device sends, shows a new one
within 1.5 s (measured here, from the datagram to the page), shows a brewer
call and answers it with OK. Screenshots at phone size (390 x 844) and at
desktop size go into the given folder.

Usage: web_view_browser.py PROGRAM SCREENSHOT_FOLDER
"""
import json
import os
import sys
import time
import urllib.request

from devtools import Chromium
from web_program import KEY, WebProgram, fail

LIVE_LIMIT_S = 1.5
# Guards against a hang only.
DEADLINE_MS = 30000

PHONE = (390, 844)
DESKTOP = (1280, 900)


def shows(element, text):
    """A promise of the page: resolves once the element's text is text."""
    return ("new Promise((done, failed) => { const end = performance.now() + %d;"
            " const look = () => { const e = document.getElementById(%s);"
            " if (e && e.textContent === %s) { done(true); }"
            " else if (performance.now() > end) { failed(new Error('shows ' + (e && e.textContent))); }"
            " else { requestAnimationFrame(look); } }; look(); })" % (DEADLINE_MS, json.dumps(element), json.dumps(text)))


def visible(element, wanted):
    return ("new Promise((done, failed) => { const end = performance.now() + %d;"
            " const look = () => { const e = document.getElementById(%s);"
            " if (e && (e.offsetParent !== null) === %s) { done(true); }"
            " else if (performance.now() > end) { failed(new Error(%s + ' not as wanted')); }"
            " else { requestAnimationFrame(look); } }; look(); })"
            % (DEADLINE_MS, json.dumps(element), "true" if wanted else "false", json.dumps(element)))


def program_state(program):
    request = urllib.request.Request(program.url("/api/zustand"), headers={"X-Maischtakt-Key": KEY})
    with urllib.request.urlopen(request, timeout=30) as reply:
        return json.load(reply)


def set_size(browser, size, mobile):
    browser.call("Emulation.setDeviceMetricsOverride", width=size[0], height=size[1], deviceScaleFactor=1,
                 mobile=mobile)


def main():
    program_path, folder = sys.argv[1], sys.argv[2]
    os.makedirs(folder, exist_ok=True)
    with WebProgram(program_path, allow_control=True) as program:
        browser = Chromium(*PHONE)
        try:
            browser.call("Page.enable")
            browser.call("Network.enable")
            set_size(browser, PHONE, True)
            program.send_reading("T20.0t")
            browser.call("Page.navigate", url=program.url("/?key=" + KEY))
            browser.evaluate(shows("ist", "20.0 °C"))
            if browser.evaluate("location.search") != "":
                fail("the key stays in the address bar")
            cookies = browser.call("Network.getCookies", urls=[program.url()])["cookies"]
            cookie = next((c for c in cookies if c["name"] == "maischtakt_key"), None)
            if cookie is None or not cookie["httpOnly"] or cookie.get("sameSite") != "Strict":
                fail("the key's cookie is not HttpOnly and SameSite=Strict: %s" % cookies)
            if browser.evaluate("document.cookie") != "":
                fail("the page's script can read the key's cookie")

            # The window takes a reading in on its next second; the page follows it.
            delays = []
            for reading in ("21.5", "22.0", "22.5", "23.0", "23.5"):
                sent = time.monotonic()
                program.send_reading("T%st" % reading)
                browser.evaluate(shows("ist", reading + " °C"))
                delays.append(time.monotonic() - sent)
            print("the page showed each new temperature %s ms after its datagram"
                  % ", ".join("%.0f" % (d * 1000) for d in delays))
            if max(delays) > LIVE_LIMIT_S:
                fail("the page showed a new temperature only after %.2f s" % max(delays))

            # 70 °C and the device's start: the first rest (57 °C, no holding
            # time) calls the brewer at once.
            program.send_reading("T70.0s")
            browser.evaluate(shows("ruftext", "Malz einfüllen!"))
            browser.evaluate(visible("ok", True))
            browser.screenshot(os.path.join(folder, "web-view-phone.png"))
            set_size(browser, DESKTOP, False)
            browser.screenshot(os.path.join(folder, "web-view-desktop.png"))
            set_size(browser, PHONE, True)

            browser.evaluate("document.getElementById('ok').click()")
            browser.evaluate(visible("ruf", False))
            if program_state(program)["brewerCall"] is not None:
                fail("the program still calls after the page's OK")
            browser.evaluate(shows("zustand", "Läuft"))
            browser.screenshot(os.path.join(folder, "web-view-phone-running.png"))
        finally:
            browser.close()
    print("web view in chromium: loaded with the key, live, the brewer call answered")


if __name__ == "__main__":
    main()

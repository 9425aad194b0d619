#!/usr/bin/python3
"""The browser build in a real headless Chromium (WebGL 2 through SwiftShader), served from loopback.

usage: browser_test.py SITE_DIR NATIVE_KILNVALE SOURCE_DIR

Exits 77 (skipped) with the reason when there is no browser or no build to test, except under CI,
where that is a failure.
"""
import base64
import http.server
import io
import importlib.util
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest

SKIP = 77
SITE, NATIVE, SOURCE = (pathlib.Path(a).resolve() for a in sys.argv[1:4]) if len(sys.argv) >= 4 else (None, None, None)
IN_CI = os.environ.get("CI", "").lower() not in ("", "0", "false")
WIDTH, HEIGHT = 540, 960


def load_server_module():
    spec = importlib.util.spec_from_file_location("serve_web", SOURCE / "tools/serve_web.py")
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


class Site:
    """The build served on a free loopback port, until stopped."""

    def __init__(self):
        import functools
        handler = functools.partial(load_server_module().Handler, directory=str(SITE))
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def stop(self):
        self.server.shutdown()
        self.server.server_close()


class Page:
    """One Chromium with a profile of its own, its viewport a phone screen (540 x 960 unless told)."""

    def __init__(self, width=WIDTH, height=HEIGHT):
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
        self.profile = tempfile.mkdtemp(prefix="kilnvale-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
        for flag in ("--headless=new", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                     f"--window-size={WIDTH},{HEIGHT}", f"--user-data-dir={self.profile}", "--no-first-run"):
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        self.driver = webdriver.Chrome(service=Service(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
                                       options=options)
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": True})

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)

    def cdp(self, command, params=None):
        return self.driver.execute_cdp_cmd(command, params or {})

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def open(self, url):
        self.driver.get(url)

    def wait(self, what, condition, timeout=60.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = condition()
            if value:
                return value
            time.sleep(0.1)
        raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}")

    def game_time(self):
        return self.js("return window.Module && Module._kilnvale_game_time ? Module._kilnvale_game_time() : null")

    def ui_point(self, path):
        """Where the game draws a UI element, in CSS pixels; None while it is not shown."""
        return self.js("""
            if (!window.Module || !Module._kilnvale_ui_point || !Module.calledRun) return null;
            const at = Module._malloc(8);
            const shown = Module.ccall('kilnvale_ui_point', 'number', ['string', 'number'], [arguments[0], at]);
            const point = [Module.HEAPF32[at >> 2], Module.HEAPF32[(at >> 2) + 1]];
            Module._free(at);
            return shown ? point : null;""", path)

    def settled_point(self, path, timeout=60.0):
        """Where a UI element rests once its entrance has played (two looks apart agree)."""
        def settled():
            first = self.ui_point(path)
            time.sleep(0.3)
            return first if first is not None and first == self.ui_point(path) else None
        return self.wait(f"{path} to settle", settled, timeout)

    def touch(self, point, finger=3):
        """A real tap: a touch begins and ends there (the browser's finger ids are its own)."""
        x, y = point
        self.cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y, "id": finger}]})
        time.sleep(0.12)
        self.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def screenshot(self):
        from PIL import Image
        shot = self.cdp("Page.captureScreenshot", {"format": "png"})
        return Image.open(io.BytesIO(base64.b64decode(shot["data"]))).convert("RGB")

    def set_minimised(self, minimised):
        window = self.cdp("Browser.getWindowForTarget")["windowId"]
        self.cdp("Browser.setWindowBounds", {"windowId": window, "bounds": {"windowState": "minimized" if minimised else "normal"}})


def region_stats(image, centre, half):
    """Mean colour and the share of dark pixels in a square around a point."""
    x, y = int(centre[0]), int(centre[1])
    box = image.crop((max(0, x - half), max(0, y - half), x + half, y + half))
    pixels = list(box.getdata())
    mean = tuple(sum(p[i] for p in pixels) / len(pixels) for i in range(3))
    dark = sum(1 for p in pixels if sum(p) < 300) / len(pixels)
    return mean, dark


class BrowserTest(unittest.TestCase):
    def setUp(self):
        self.site = Site()
        self.page = Page()

    def tearDown(self):
        self.page.close()
        self.site.stop()

    def test_the_page_draws_the_menu_where_the_layout_puts_it(self):
        page = self.page
        page.open(self.site.url + "?no-sdk")
        start = page.wait("the start button", lambda: page.ui_point("MenuForm/StartButton"))
        title = page.wait("the title", lambda: page.ui_point("MenuForm/Title/Text"))
        time.sleep(1.5)  # the menu's entrance has played
        shot = page.screenshot()
        self.assertEqual(shot.size, (WIDTH, HEIGHT), "the canvas fills the viewport")
        extrema = shot.convert("L").getextrema()
        self.assertGreater(extrema[1] - extrema[0], 100, "the frame is not blank")
        # Portrait layout: the title near the top, the start button in the lower half.
        self.assertLess(title[1], HEIGHT * 0.35)
        self.assertGreater(start[1], HEIGHT * 0.55)
        (r, g, b), _ = region_stats(shot, start, 6)
        self.assertTrue(r > g + 40 and g > b, f"the start button is clay coloured there, not {r:.0f},{g:.0f},{b:.0f}")
        _, dark = region_stats(shot, title, 40)
        self.assertGreater(dark, 0.08, "the title's letters are drawn there")
        _, dark_beside = region_stats(shot, (WIDTH * 0.5, HEIGHT * 0.46), 20)
        self.assertLess(dark_beside, dark)

    def test_touches_agree_start_a_game_and_a_reload_keeps_the_agreement(self):
        # A landscape window: the portrait screen stands in its middle and touches are mapped into it.
        self.page.close()
        self.page = page = Page(960, 540)
        page.open(self.site.url)
        page.touch(page.settled_point("PrivacyForm/Panel/AgreeButton"))
        page.wait("the privacy window to close", lambda: page.ui_point("PrivacyForm/Panel/AgreeButton") is None, 20)
        # The agreement was written and then stored in IndexedDB.
        page.wait("the settings to be stored", lambda: page.js("return Module.kilnvaleFiles.stored") >= 1, 20)
        page.touch(page.settled_point("MenuForm/StartButton"), finger=11)
        page.wait("the game's HUD", lambda: page.ui_point("MainForm"), 60)
        self.assertIsNone(page.ui_point("MenuForm/StartButton"))

        page.open(self.site.url)
        page.wait("the menu after the reload", lambda: page.ui_point("MenuForm/StartButton"))
        time.sleep(1.0)
        self.assertIsNone(page.ui_point("PrivacyForm/Panel/AgreeButton"), "the agreement survived the reload")
        stored = json.loads(page.js("return Module.FS.readFile('/persist/config/kilnvale/settings.json', {encoding: 'utf8'})"))
        self.assertEqual(stored.get("Publisher.PrivacyAgreed"), 1)
        self.assertEqual(stored.get("FirstTime-Open"), 1)

    def test_an_autoplay_game_ends_as_the_native_one_does(self):
        options = ["--level", "1", "--skill", "good", "--firing", "mid"]
        native = subprocess.run([str(NATIVE), "--headless", "--autoplay", "--no-sdk", *options], cwd=SOURCE,
                                capture_output=True, text=True, timeout=120)
        self.assertEqual(native.returncode, 0, native.stderr[-2000:])
        expected = json.loads(native.stdout.strip().splitlines()[-1])
        page = self.page
        page.open(self.site.url + "?autoplay&no-sdk&level=1&skill=good&firing=mid&speed=60")
        page.wait("the game to end", lambda: page.js("return window.kilnvaleExitCode") is not None, 180)
        self.assertEqual(page.js("return window.kilnvaleExitCode"), 0)
        played = json.loads(page.js("return Module.output[Module.output.length - 1]"))
        self.assertEqual(played["step"], "SettlementState")
        # Each run keeps its piece under the second it was fired in; the rest must agree.
        for summary in (played, expected):
            self.assertRegex(summary.pop("piece", None) or "", r"^\d{8}-\d{6}")
        self.assertEqual(played, expected)

    def test_a_hidden_page_stops_the_game_clock(self):
        page = self.page
        page.open(self.site.url + "?no-sdk")
        page.wait("the menu", lambda: page.ui_point("MenuForm/StartButton"))
        before = page.game_time()
        page.wait("the clock to run", lambda: page.game_time() > before + 0.2, 10)
        page.set_minimised(True)
        page.wait("the page to be hidden", lambda: page.js("return document.visibilityState") == "hidden", 10)
        hidden = page.game_time()
        self.assertEqual(page.js("return Module._kilnvale_suspended()"), 1, "suspended, its sound paused")
        time.sleep(1.5)
        self.assertEqual(page.game_time(), hidden, "no game time passes while hidden")
        shown = time.monotonic()
        page.set_minimised(False)
        page.wait("the page to show again", lambda: page.js("return document.visibilityState") == "visible", 10)
        page.wait("the clock to run again", lambda: page.game_time() > hidden, 10)
        ran = page.game_time() - hidden
        self.assertEqual(page.js("return Module._kilnvale_suspended()"), 0)
        # It goes on from where it stood: the 1.5 s away are not a step of the game.
        self.assertLess(ran, time.monotonic() - shown + 0.05)

    def test_installable_and_after_one_visit_the_game_starts_without_the_server(self):
        page = self.page
        page.open(self.site.url + "?no-sdk")
        page.wait("the menu", lambda: page.ui_point("MenuForm/StartButton"))
        manifest = json.loads(page.cdp("Page.getAppManifest")["data"])
        self.assertEqual((manifest["display"], manifest["orientation"]), ("standalone", "portrait"))
        self.assertTrue({"192x192", "512x512"} <= {i["sizes"] for i in manifest["icons"]})
        page.wait("the service worker to keep every file", lambda: page.js("""
            if (!navigator.serviceWorker.controller) return false;
            return caches.keys().then(k => k.length === 1 && caches.open(k[0]).then(c => c.keys()).then(r => r.length));
            """), 30)
        cached = page.js("return caches.keys().then(k => caches.open(k[0])).then(c => c.keys()).then(r => r.map(x => x.url))")
        for name in ("index.html", "kilnvale.js", "kilnvale.wasm", "kilnvale.data", "manifest.webmanifest"):
            self.assertTrue(any(u.endswith(name) for u in cached), f"{name} is cached")
        # What the browser itself asks of an app before it offers to install it.
        errors = page.cdp("Page.getInstallabilityErrors")["installabilityErrors"]
        self.assertEqual(errors, [], "the browser would install it")
        self.site.stop()
        page.open(self.site.url + "?no-sdk")
        page.wait("the menu with no server", lambda: page.ui_point("MenuForm/StartButton"), 60)
        self.site = Site()  # tearDown stops one


def browser_problem():
    """Why the browser tests cannot run here, or None."""
    if SITE is None:
        return "usage: browser_test.py SITE_DIR NATIVE_KILNVALE SOURCE_DIR"
    if not (SITE / "kilnvale.wasm").is_file():
        return f"no browser build in {SITE} (./run web builds one)"
    for tool in ("chromium", "chromedriver"):
        if not shutil.which(tool) and not pathlib.Path("/usr/bin", tool).exists():
            return f"{tool} is not installed"
    try:
        import selenium  # noqa: F401
        Page().close()
    except Exception as e:  # the browser cannot start here
        return f"Chromium does not start: {str(e).splitlines()[0] if str(e) else type(e).__name__}"
    return None


if __name__ == "__main__":
    problem = browser_problem()
    if problem:
        print(f"browser tests: {problem}", file=sys.stderr)
        sys.exit(1 if IN_CI else SKIP)
    result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    print(f"{result.testsRun - len(result.failures) - len(result.errors)} passed, "
          f"{len(result.failures) + len(result.errors)} failed")
    sys.exit(0 if result.wasSuccessful() else 1)

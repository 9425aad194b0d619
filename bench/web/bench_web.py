#!/usr/bin/python3
"""The browser build against the native one, measured in one run.

usage: bench_web.py SOURCE_DIR RELEASE_BUILD_DIR WEB_BUILD_DIR

- transfer: every file of the site compressed as a server sends it (gzip -9), against the files as
  they are, and the shipped font subset against the whole system font it was cut from;
- start: navigation to the first drawn frame and to the first frame that shows the menu in headless
  Chromium, against the native window's program start to the same frames;
- frames per second of the wheel and kiln steps at 540 x 960, SwiftShader (WebGL 2) against
  llvmpipe (GLES 3): both play the autoplay game, fast between those steps and frame by frame through them;
- simulation: three headless autoplay games, wasm in node against the native program.
"""
import gzip
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parent.parent / "tests" / "web"))
GOAL_BYTES = 8 * 1000 * 1000
WIDTH, HEIGHT = 540, 960


def transfer(site, source):
    rows = []
    for file in sorted(p for p in site.rglob("*") if p.is_file()):
        raw = file.read_bytes()
        rows.append((file.relative_to(site).as_posix(), len(raw), len(gzip.compress(raw, 9))))
    total_raw = sum(r[1] for r in rows)
    total_gz = sum(r[2] for r in rows)
    parts = {}
    for name, raw, gz in rows:
        key = name if name.startswith("kilnvale.") else "page, manifest, icons, worker"
        parts.setdefault(key, [0, 0])
        parts[key][0] += raw
        parts[key][1] += gz
    font = (source / "content/fonts/MainFont.ttf").read_bytes()
    full = pathlib.Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
    full_gz = len(gzip.compress(full.read_bytes(), 9)) if full.is_file() else None
    return {"total_gzip": total_gz, "total_raw": total_raw, "parts": parts,
            "font_gzip": len(gzip.compress(font, 9)), "full_font_gzip": full_gz}


PACE_SCRIPT = """
(() => {
  const watch = {frames: 0, first: null, menu: null, steps: {StepDeform: [], StepFiring: []}, windowMs: 3000};
  window.kilnvalePace = watch;
  let module;
  Object.defineProperty(window, 'Module', {configurable: true, get: () => module, set: (m) => {
    module = m;
    m.postMainLoop = () => {
      const now = performance.now();
      watch.frames++;
      if (watch.first === null) watch.first = now;
      if (watch.menu === null && m._kilnvale_ui_point) {
        const at = m._malloc(8);
        if (m.ccall('kilnvale_ui_point', 'number', ['string', 'number'], ['MenuForm/StartButton', at])) watch.menu = now;
        m._free(at);
      }
      const step = m.UTF8ToString ? m.UTF8ToString(m._kilnvale_step_name()) : '';
      let pace = %SPEED%;
      const times = watch.steps[step];
      if (times && (times.length === 0 || now - times[0] < watch.windowMs)) {
        times.push(now);
        if (now - times[0] < watch.windowMs) pace = 1;
      }
      m._kilnvale_set_speed(pace);
    };
  }});
})();
"""


def fps(times):
    return (len(times) - 1) / ((times[-1] - times[0]) / 1000.0) if len(times) > 2 else 0.0


def browser(site, speed):
    import browser_test
    browser_test.SITE = site
    browser_test.SOURCE = HERE.parent.parent
    served = browser_test.Site()
    page = browser_test.Page()
    try:
        page.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": PACE_SCRIPT.replace("%SPEED%", str(speed))})
        page.open(served.url + f"?autoplay&no-sdk&level=1&speed={speed}")
        page.wait("the game to end", lambda: page.js("return window.kilnvaleExitCode") is not None, 600)
        pace = page.js("return window.kilnvalePace")
        renderer = page.js("""const c = document.createElement('canvas').getContext('webgl2');
            const i = c.getExtension('WEBGL_debug_renderer_info'); return i ? c.getParameter(i.UNMASKED_RENDERER_WEBGL) : '?';""")
    finally:
        page.close()
        served.stop()
    return {"renderer": renderer, "firstFrameSeconds": pace["first"] / 1000.0,
            "menuSeconds": (pace["menu"] or 0) / 1000.0,
            "wheelFps": fps(pace["steps"]["StepDeform"]), "kilnFps": fps(pace["steps"]["StepFiring"])}


def native(release, source, speed):
    command = [str(release / "bench/native_pace"), "--size", f"{WIDTH}x{HEIGHT}", "--level", "1", "--speed", str(speed)]
    if not os.environ.get("DISPLAY"):
        command = ["xvfb-run", "-a", "-s", "-screen 0 1280x1024x24"] + command
    out = subprocess.run(command, cwd=source, capture_output=True, text=True, timeout=900, check=True)
    return json.loads(out.stdout.strip().splitlines()[-1])


def simulation(release, web, source, games=3):
    args = ["--headless", "--autoplay", "--no-sdk", "--level", "1", "--games", str(games)]
    timings = {}
    for name, command in (("native", [str(release / "app/kilnvale")] + args),
                          ("wasm", ["node", "--no-experimental-fetch", str(web / "app/kilnvale_node.js")] + args)):
        began = time.monotonic()
        out = subprocess.run(command, cwd=source, capture_output=True, text=True, timeout=900, check=True)
        timings[name] = (time.monotonic() - began, json.loads(out.stdout.strip().splitlines()[-1]))
    same = {k: v for k, v in timings["native"][1].items() if k != "piece"} == \
           {k: v for k, v in timings["wasm"][1].items() if k != "piece"}
    return timings["native"][0], timings["wasm"][0], same


def mb(n):
    return f"{n / 1e6:.2f} MB"


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    source, release, web = (pathlib.Path(a).resolve() for a in sys.argv[1:4])
    site = web / "site"
    speed = 30

    t = transfer(site, source)
    print("transfer (gzip -9 as served):")
    for name, (raw, gz) in sorted(t["parts"].items()):
        print(f"  {name:32s} {mb(gz):>10s} of {mb(raw)}")
    print(f"  whole app                        {mb(t['total_gzip']):>10s} of {mb(t['total_raw'])}: "
          f"{t['total_gzip'] / t['total_raw']:.2f} of the raw size, {t['total_gzip'] / GOAL_BYTES:.2f} of the 8 MB goal")
    if t["full_font_gzip"]:
        print(f"  font subset {mb(t['font_gzip'])} against the whole font {mb(t['full_font_gzip'])}: "
              f"{t['font_gzip'] / t['full_font_gzip']:.3f}")

    n = native(release, source, speed)
    b = browser(site, speed)
    print(f"start and frames at {WIDTH} x {HEIGHT}: browser ({b['renderer']}) against native ({n['renderer']})")
    for key, label in (("firstFrameSeconds", "first frame, s"), ("menuSeconds", "menu drawn, s"),
                       ("wheelFps", "wheel step, fps"), ("kilnFps", "kiln step, fps")):
        ratio = b[key] / n[key] if n[key] else float("nan")
        print(f"  {label:18s} browser {b[key]:8.2f}   native {n[key]:8.2f}   ratio {ratio:6.2f}")

    native_s, wasm_s, same = simulation(release, web, source)
    print(f"simulation, 3 headless games: wasm in node {wasm_s:.2f} s, native {native_s:.2f} s: "
          f"ratio {wasm_s / native_s:.2f}; same summary: {same}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

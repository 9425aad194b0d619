#!/usr/bin/env python3
"""Names every include that reaches a layer its folder may not use.

The build already refuses such an include (each library sees only the headers of what it links);
this check says in one line per fault which file broke which rule, before anything compiles.
"""
import pathlib
import re
import sys

ENGINE = ["engine"]
FRAMEWORK = ["framework"] + ENGINE
GAME = ["game"] + FRAMEWORK
BACKENDS = ["backends/" + b for b in ("null", "gles", "glfw", "openal", "desktop", "web")]

# Folder -> the include roots its files may use (longest folder wins).
RULES = {
    "engine": ENGINE,
    "framework": FRAMEWORK,
    "game": GAME,
    "backends/null": ["backends/null"] + ENGINE,
    "backends/gles": ["backends/gles"] + ENGINE,
    "backends/glfw": ["backends/glfw"] + ENGINE,
    "backends/openal": ["backends/openal"] + ENGINE,
    "backends/desktop": ["backends/desktop", "backends/gles", "backends/glfw", "backends/openal"] + ENGINE,
    "backends/web": ["backends/web", "backends/gles", "backends/openal"] + ENGINE,
    "app": ["app"] + BACKENDS + GAME,
    "tools": ["tools"] + BACKENDS + GAME,
    # The painting library stands on the engine alone, so any tool (or test) can draw with it.
    "tools/paint": ["tools/paint"] + ENGINE,
    "bench": ["bench"] + BACKENDS + GAME,
    # The native side of the browser benchmarks plays the game as the program does.
    "bench/web": ["bench", "app"] + BACKENDS + GAME,
    "tests/support": ["tests/support", "backends/null"] + ENGINE,
    "tests/engine": ["tests/engine", "tests/support", "backends/null"] + ENGINE,
    "tests/framework": ["tests/framework", "tests/support", "backends/null"] + FRAMEWORK,
    "tests/game": ["tests/game", "tests/support", "backends/null", "tools/sounds"] + GAME,
    "tests/tools": ["tests/tools", "tests/support", "backends/null", "tools/paint"] + ENGINE,
    "tests/app": ["tests/app", "tests/support", "app", "backends/null"] + GAME,
    "tests/backends": ["tests/backends", "tests/support"] + BACKENDS + ENGINE,
    "fuzz": ["fuzz", "backends/null"] + GAME,
}
ROOTS = ("engine/", "framework/", "game/", "backends/", "app/", "tools/", "bench/", "tests/", "fuzz/")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def rule_for(path):
    best = None
    for folder in RULES:
        if path == folder or path.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def main():
    top = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    faults = []
    for file in sorted(top.rglob("*")):
        if file.suffix not in (".h", ".hpp", ".cpp", ".cc") or "build" in file.relative_to(top).parts[:1]:
            continue
        rel = file.relative_to(top).as_posix()
        folder = rule_for(rel)
        if folder is None:
            continue
        allowed = RULES[folder]
        for number, line in enumerate(file.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m or not m.group(1).startswith(ROOTS):
                continue
            target = m.group(1)
            if not any(target == a or target.startswith(a + "/") for a in allowed):
                faults.append(f"{rel}:{number}: includes {target}, but {folder}/ may include only "
                              + ", ".join(a + "/" for a in allowed))
    for f in faults:
        print(f)
    if faults:
        print(f"check_layers: {len(faults)} include{'s' if len(faults) != 1 else ''} across the layers", file=sys.stderr)
        return 1
    print("check_layers: every include stays within its layer")
    return 0


if __name__ == "__main__":
    sys.exit(main())

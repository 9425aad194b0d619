#!/usr/bin/env python3
"""Names every C++ file whose layout differs from .clang-format, one line each.

Usage: check_format.py SOURCE_DIR [--fix]
Exit 0 when every file matches, 1 when some do not, 2 when clang-format cannot be run.
"""
import os
import subprocess
import sys

SOURCE_SUFFIXES = (".cpp", ".h")
SKIPPED_FOLDERS = {"build", ".git"}


def source_files(root):
    """The tracked C++ files; outside a git checkout, every C++ file but the build trees."""
    try:
        listed = subprocess.run(["git", "-C", root, "ls-files", "-z", "--", "*.cpp", "*.h"],
                                capture_output=True, check=True).stdout
        names = [n for n in listed.decode().split("\0") if n]
        if names:
            return sorted(names)
    except (OSError, subprocess.CalledProcessError):
        pass
    names = []
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = [s for s in subfolders if s not in SKIPPED_FOLDERS]
        names += [os.path.relpath(os.path.join(folder, f), root) for f in files if f.endswith(SOURCE_SUFFIXES)]
    return sorted(names)


def clang_format():
    for name in ("clang-format", "clang-format-14"):
        try:
            subprocess.run([name, "--version"], capture_output=True, check=True)
            return name
        except (OSError, subprocess.CalledProcessError):
            continue
    return None


def main(argv):
    if len(argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root, fix = argv[1], "--fix" in argv[2:]
    tool = clang_format()
    if tool is None:
        print("check_format: clang-format not found (Debian package clang-format)", file=sys.stderr)
        return 2
    files = source_files(root)
    if fix:
        for start in range(0, len(files), 100):
            subprocess.run([tool, "-i", *files[start:start + 100]], cwd=root, check=True)
        return 0
    differing = []
    for start in range(0, len(files), 100):
        batch = files[start:start + 100]
        result = subprocess.run([tool, "--dry-run", *batch], cwd=root, capture_output=True, text=True)
        # clang-format names each file it would change in a "path:line:col: warning" line.
        for line in result.stderr.splitlines():
            path = line.split(":", 1)[0]
            if "code should be clang-formatted" in line and path not in differing:
                differing.append(path)
    for path in differing:
        print(f"{path}: layout differs from .clang-format (fix: tools/check_format.py . --fix)")
    print(f"check_format: {len(files)} files, {len(differing)} differ")
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

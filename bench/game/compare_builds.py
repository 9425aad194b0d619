#!/usr/bin/python3
"""Game frames and memory of two builds side by side: the game-frame benchmark of a baseline build
(the commit before an optimisation) and of ours, run in turns so both see the same machine load.

    bench/game/compare_builds.py BASE/bench/bench_game OURS/bench/bench_game [--rounds N] [--games N]

Each round runs both at LP_NUM_THREADS=2 (in alternating order); a step's figure is its median over
the rounds. Then one memory run each (--games games in one process). Printed: per step the CPU per
frame, the mean and slowest frame, the frames over 33 ms, each with ours / base; then the resident
peak and the anonymous memory after the first and the last game.
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile


def run(binary, args):
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        cmd = [binary, *args, f"--benchmark_out={out.name}", "--benchmark_out_format=json"]
        done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if done.returncode != 0:
            sys.exit(f"{binary} failed ({done.returncode}):\n{done.stdout[-2000:]}")
        with open(out.name) as f:
            text = f.read()
        # A benchmark that skips (no display, say) writes nothing and says why on its output.
        if not text.strip():
            sys.exit(f"{binary} gave no results:\n{done.stdout[-2000:]}")
        return json.loads(text)["benchmarks"]


def frame_rows(benchmarks):
    rows = {}
    for b in benchmarks:
        parts = b["name"].split("/")
        if parts[0] == "BM_Frame":
            rows[parts[1]] = {"cpu_ms": b["cpu_ms"], "frame_ms": b["real_time"], "max_ms": b["max_ms"],
                              "over_33ms": b["over_33ms"]}
    return rows


def memory_row(benchmarks):
    for b in benchmarks:
        if b["name"].startswith("BM_Memory"):
            return b
    sys.exit("no memory row in the benchmark's output")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("base")
    parser.add_argument("ours")
    parser.add_argument("--rounds", type=int, default=2)
    parser.add_argument("--games", type=int, default=10)
    a = parser.parse_args()
    for binary in (a.base, a.ours):
        if not os.access(binary, os.X_OK):
            sys.exit(f"not a program: {binary}")

    samples = {"base": [], "ours": []}
    for round_ in range(a.rounds):
        order = ["base", "ours"] if round_ % 2 == 0 else ["ours", "base"]
        for who in order:
            samples[who].append(frame_rows(run(getattr(a, who), ["--threads=2", "--games=0"])))

    def median(who, step, key):
        return statistics.median(r[step][key] for r in samples[who] if step in r)

    steps = [s for s in samples["ours"][0] if all(s in r for r in samples["base"])]
    print("LP_NUM_THREADS=2, median of %d rounds; ours / base in brackets" % a.rounds)
    print(f"{'step':<12}{'cpu ms/frame':>26}{'frame ms':>24}{'slowest ms':>26}{'frames > 33 ms':>20}")
    for step in steps:
        cells = []
        for key in ("cpu_ms", "frame_ms", "max_ms"):
            b, o = median("base", step, key), median("ours", step, key)
            cells.append(f"{b:8.2f} -> {o:6.2f} ({o / b:4.2f})")
        b, o = median("base", step, "over_33ms"), median("ours", step, "over_33ms")
        cells.append(f"{b:6.0f} -> {o:4.0f}")
        print(f"{step:<12}" + "".join(f"{c:>26}" for c in cells[:3]) + f"{cells[3]:>20}")

    if a.games > 0:
        base = memory_row(run(a.base, ["--threads=", f"--games={a.games}"]))
        ours = memory_row(run(a.ours, ["--threads=", f"--games={a.games}"]))
        print(f"\nmemory over {a.games} games in one process (MB): base -> ours (ours / base)")
        for key, label in (("peak_mb", "resident peak"), ("first_anon_mb", "anonymous after game 1"),
                           ("last_anon_mb", f"anonymous after game {a.games}"), ("growth_mb", "growth")):
            b, o = base[key], ours[key]
            ratio = f"({o / b:4.2f})" if b > 0 else ""
            print(f"  {label:<28}{b:8.1f} -> {o:6.1f} {ratio}")


if __name__ == "__main__":
    main()

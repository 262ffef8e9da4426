#!/usr/bin/env python3
"""Where the steps of the busiest scene allocate: runs the step benchmark under heaptrack twice, briefly and
for long, and prints the call sites inside the timed steps whose allocations grow with their number, most first. Usage: bench/allocation_sites.py BUILD_FOLDER [SITES]"""

import collections
import os
import subprocess
import sys
import tempfile

SKIPPED = ("std::", "__gnu", "operator new", "void std::", "0x", "__", "malloc", "decltype", "_M_", "function<>",
           "operator()", "make_unique")


def sites(build, seconds, folder):
    data = os.path.join(folder, f"steps-{seconds}")
    subprocess.run(["heaptrack", "-o", data, os.path.join(build, "bench", "rw_bench"),
                    "--benchmark_filter=BusiestStep", f"--benchmark_min_time={seconds}"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    stacks = os.path.join(folder, f"stacks-{seconds}.txt")
    subprocess.run(["heaptrack_print", "-f", data + ".zst", "--flamegraph-cost-type", "allocations", "-F", stacks],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    counts = collections.Counter()
    with open(stacks) as lines:
        for line in lines:
            stack, _, count = line.rstrip("\n").rpartition(" ")
            frames = stack.split(";")
            # The steps the benchmark times, not those that build the scene.
            if any("BusiestScene::BusiestScene" in frame for frame in frames):
                continue
            inside = [i for i, frame in enumerate(frames) if "App::Step" in frame]
            if not any("BusiestStep" in frame for frame in frames) or not inside:
                continue
            own = [frame for frame in frames[inside[0] + 1:] if not frame.startswith(SKIPPED)]
            counts[" <- ".join(reversed(own[-3:]))] += int(count)
    return counts


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
    shown = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    with tempfile.TemporaryDirectory() as folder:
        brief, long = sites(build, 0.05, folder), sites(build, 3, folder)
    grown = {site: count - brief.get(site, 0) for site, count in long.items()}
    for site, count in sorted(grown.items(), key=lambda item: -item[1])[:shown]:
        if count > 0:
            print(f"{count:8d}  {site}")


if __name__ == "__main__":
    main()

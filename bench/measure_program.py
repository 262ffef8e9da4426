#!/usr/bin/env python3
"""Measures the real game in a window under Xvfb with the software renderer: the time from the start to the
loading screen (its window open, with the screen up) and to the main screen (put on the screens' stack), its resident memory, and the processor time it uses over ten seconds
without focus. Each run starts on a new data folder. Usage: bench/measure_program.py BUILD_FOLDER [RUNS]"""

import os
import queue
import shutil
import subprocess
import sys
import tempfile
import threading
import time

UNFOCUSED_SECONDS = 10


def wait_for(lines, text, timeout):
    """Reads log lines until one contains `text`; answers when it came, in seconds since the start."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        try:
            at, line = lines.get(timeout=max(0.0, end - time.monotonic()))
        except queue.Empty:
            break
        if text in line:
            return at
    raise RuntimeError(f"the game never logged {text!r}")


def cpu_seconds(pid):
    """The processor time of every thread of the process so far, user and system."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def resident_megabytes(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return 0


def window_named(name, display):
    found = subprocess.run(["xdotool", "search", "--sync", "--name", f"^{name}$"], capture_output=True, text=True,
                           env={**os.environ, "DISPLAY": display}, timeout=10).stdout.split()
    if not found:
        raise RuntimeError(f"no window {name} showed")
    return found[-1]


def run_once(binary, display):
    data = tempfile.mkdtemp(prefix="rivetwing-measure-")
    env = {**os.environ, "DISPLAY": display, "LIBGL_ALWAYS_SOFTWARE": "1", "SDL_AUDIODRIVER": "dummy"}
    start = time.monotonic()
    game = subprocess.Popen([binary, "--data-dir", data, "--verbose"], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.PIPE, text=True)
    lines = queue.Queue()

    def read():
        for line in game.stderr:
            lines.put((time.monotonic() - start, line))

    threading.Thread(target=read, daemon=True).start()
    try:
        # The boot puts the loading screen up before the window opens; the first frame shows it right after.
        loading = max(wait_for(lines, "ScreenActivate: LoadingScreen", 30), wait_for(lines, "Window ", 30))
        main = wait_for(lines, "Screen ADDED to stack MainScreen", 30)
        time.sleep(5)  # the factory at work
        resident = resident_megabytes(game.pid)

        # Another window takes the focus, as when the player switches away.
        other = subprocess.Popen(["xmessage", "-title", "away", "away"], env=env, stderr=subprocess.DEVNULL)
        subprocess.run(["xdotool", "windowfocus", "--sync", window_named("away", display)], env=env, check=True)
        wait_for(lines, "Focus lost", 10)
        time.sleep(1)
        before = cpu_seconds(game.pid)
        time.sleep(UNFOCUSED_SECONDS)
        unfocused = cpu_seconds(game.pid) - before
        other.terminate()
        return loading, main, resident, unfocused
    finally:
        game.terminate()
        game.wait(10)
        shutil.rmtree(data, ignore_errors=True)


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build/release"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 3
    binary = os.path.abspath(os.path.join(build, "rivetwing"))
    display = os.environ.get("MEASURE_DISPLAY", ":97")
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1080x2400x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    try:
        for run in range(runs):
            loading, main_screen, resident, unfocused = run_once(binary, display)
            print(f"run {run + 1}: loading screen {loading:.3f} s, main screen {main_screen:.3f} s, "
                  f"resident {resident:.0f} MB, {unfocused:.2f} s of processor in {UNFOCUSED_SECONDS} s "
                  "without focus")
    finally:
        xvfb.terminate()


if __name__ == "__main__":
    main()

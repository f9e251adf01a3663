#!/usr/bin/python3
"""The real program on the virtual display, seen as a screen reader sees it.

Run inside a session bus (dbus-run-session). Starts a virtual display of
its own (the other tests that drive the real program look for its windows
on the shared one), the accessibility bus and the program, clicks "Start", puts a puzzle on the clipboard with
xclip (another process owns it), presses Ctrl+V in the main window, then
reads the cells' accessible names over AT-SPI and compares them with the
puzzle: "Row r, column c: d" for a digit, "Row r, column c: empty"
otherwise.

Usage: accessible_paste_x11.py PROGRAM PUZZLE_LINE
Exit status: 0 pass, 1 fail, 77 skipped (something the test needs is
missing).
"""
import os
import re
import shutil
import subprocess
import sys
import time

SKIP = 77


def say(*words):
    print(*words, flush=True)


def twips(value):
    return (2 * value + 15) // 30


def tool(env, *args):
    return subprocess.run(args, env=env, capture_output=True, text=True, timeout=10)


def wait_for_window(env, query, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = tool(env, "xdotool", "search", "--onlyvisible", *query).stdout.split()
        if found:
            return found[0]
        time.sleep(0.05)
    return None


def cell_names(app):
    """Every accessible name of the form "Row r, column c: ..." below app."""
    names = {}
    stack = [app]
    while stack:
        node = stack.pop()
        try:
            name = node.name or ""
            count = node.childCount
        except Exception:  # a node that went away while we walked
            continue
        match = re.fullmatch(r"Row (\d), column (\d): (.*)", name)
        if match:
            cell = (int(match.group(1)) - 1) * 9 + int(match.group(2)) - 1
            names.setdefault(cell, set()).add(match.group(3))
        for k in range(count):
            try:
                stack.append(node.getChildAtIndex(k))
            except Exception:
                pass
    return names


def find_app(pyatspi, seconds=10):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for k in range(desktop.childCount):
            app = desktop.getChildAtIndex(k)
            if app is not None and "gridwright" in (app.name or "").lower():
                return app
        time.sleep(0.1)
    return None


def main():
    program, puzzle = sys.argv[1], sys.argv[2]
    if len(puzzle) != 81:
        say("the puzzle line must hold 81 cells")
        return 1
    try:
        import pyatspi
    except ImportError:
        say("SKIPPED: python3-pyatspi is not installed")
        return SKIP
    launcher = next((p for p in ("/usr/libexec/at-spi-bus-launcher",
                                 "/usr/lib/at-spi2-core/at-spi-bus-launcher")
                     if os.access(p, os.X_OK)), None)
    if launcher is None:
        say("SKIPPED: at-spi-bus-launcher (at-spi2-core) is not installed")
        return SKIP
    for needed in ("Xvfb", "xdotool", "xclip"):
        if shutil.which(needed) is None:
            say(f"SKIPPED: {needed} is not installed")
            return SKIP

    started = []
    try:
        # Xvfb writes the display number it picked to the pipe when ready.
        ready, told = os.pipe()
        started.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(told), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=(told,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        os.close(told)
        with os.fdopen(ready) as pipe:
            number = pipe.readline().strip()
        if not number:
            say("FAIL: Xvfb did not start")
            return 1
        env = dict(os.environ, DISPLAY=":" + number, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        started.append(subprocess.Popen([launcher, "--launch-immediately"], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(0.5)
        gridwright = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.PIPE)
        started.append(gridwright)

        start_window = wait_for_window(env, ["--class", "gridwright"])
        if start_window is None:
            say("FAIL: no start window")
            return 1
        x, y = twips(2040 + 1335 // 2), twips(2400 + 495 // 2)  # "Start"
        tool(env, "xdotool", "mousemove", "--window", start_window, str(x), str(y), "click", "1")
        main_window = wait_for_window(env, ["--name", "^Gridwright$"])
        if main_window is None:
            say("FAIL: no main window after Start")
            return 1

        # Another program owns the clipboard; xclip serves it from the
        # background until the test ends.
        clip = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet"], env=env,
                                stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, text=True)
        started.append(clip)
        clip.stdin.write(puzzle + "\n")
        clip.stdin.close()
        time.sleep(0.3)
        tool(env, "xdotool", "windowfocus", "--sync", main_window)
        tool(env, "xdotool", "key", "--clearmodifiers", "ctrl+v")

        expected = {i: ("empty" if puzzle[i] in "0." else puzzle[i]) for i in range(81)}
        app = find_app(pyatspi)
        if app is None:
            say("FAIL: the program is not on the accessibility bus")
            return 1
        end = time.monotonic() + 15
        while True:
            names = cell_names(app)
            wrong = [i for i in range(81) if names.get(i) != {expected[i]}]
            if not wrong or time.monotonic() > end:
                break
            time.sleep(0.2)
        if wrong:
            for i in wrong[:10]:
                say(f"FAIL: cell {i}: heard {sorted(names.get(i, []))}, "
                    f"expected {expected[i]!r}")
            say(f"{len(wrong)} of 81 cells differ")
            return 1
        say("all 81 cells read over AT-SPI match the pasted puzzle")
        return 0
    finally:
        for process in reversed(started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    process.kill()


if __name__ == "__main__":
    sys.exit(main())

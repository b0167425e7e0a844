#!/usr/bin/env python3
"""Start-up time and peak memory of X11 programs, run in turn on the current display.

    startup_probe.py --runs N --wm-window ID PROGRAM [PROGRAM...]

Start-up time is measured from just before the program is executed to the moment its
top-level window becomes visible: the window manager has framed and mapped it, and the
server asks the program for its first frame. This script is itself an X client that speaks
the core protocol over the display's socket: it watches the root window for newly created
top-level windows and selects visibility changes on each at once, so the event reaches it
within the server's own latency. Visibility rather than Expose: a toolkit whose top-level
window is covered by child windows (xcalc's Xaw widgets) gets no Expose on it at all. The
mapping of the window manager's frame, which makes the framed window viewable in the same
request, counts too, in case a program maps its window before the selection arrives.
Polling with xwininfo or `xdotool search --sync` would cost a fork and a connection per
probe, every few milliseconds at best, and compete for the CPU with the program measured.

Peak memory is VmHWM from /proc/PID/status, read once the window has been up for a moment
and just before the program is ended.

The first program is compared with each of the others: the ratio of the start-up medians,
the median and quartiles of the differences between runs of the same round, and in how many
rounds it was the faster.
"""

import argparse
import os
import select
import signal
import statistics
import struct
import subprocess
import sys
import time

# The X connection is the real-binary tests' own.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "x11"))
from xconnection import XConnection  # noqa: E402

SUBSTRUCTURE_NOTIFY = 0x80000
VISIBILITY_CHANGE = 0x10000
VISIBILITY_NOTIFY = 15
CREATE_NOTIFY = 16
MAP_NOTIFY = 19
SETTLE = 0.3  # seconds the window stays up before memory is read
TIMEOUT = 20.0


class Display(XConnection):
    """The test driver's connection to the server, reading events with the least work."""

    def __init__(self, name):
        super().__init__(name)
        self.buffer = b""

    def owner(self, window):
        """Windows of one client share the bits above the server's resource-id mask."""
        return window & ~self.id_mask

    def events(self, deadline):
        """Yields (arrival time, event code, window) until the deadline passes."""
        while True:
            while len(self.buffer) >= 32:
                event, self.buffer = self.buffer[:32], self.buffer[32:]
                code = event[0] & 0x7F
                if code in (CREATE_NOTIFY, MAP_NOTIFY):
                    yield time.perf_counter(), code, struct.unpack_from("<I", event, 8)[0]
                elif code == VISIBILITY_NOTIFY:
                    yield time.perf_counter(), code, struct.unpack_from("<I", event, 4)[0]
                # Errors (a window gone before its selection arrived) and other events: none
                # of our requests has a reply, so every message is 32 bytes long.
            left = deadline - time.perf_counter()
            if left <= 0 or not select.select([self.sock], [], [], left)[0]:
                return
            chunk = self.sock.recv(65536)
            if not chunk:
                raise SystemExit("X server closed the connection")
            self.buffer += chunk


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status", encoding="ascii") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise SystemExit(f"no VmHWM for {pid}")


def measure(display, program, wm_owner):
    """One start of the program: seconds until a window of it is visible, peak RSS in KiB."""
    start = time.perf_counter()
    process = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               cwd="/tmp")
    try:
        for arrival, code, window in display.events(start + TIMEOUT):
            frame = display.owner(window) == wm_owner
            if code == CREATE_NOTIFY and not frame:
                display.select_events(window, VISIBILITY_CHANGE)
            elif code == VISIBILITY_NOTIFY or (code == MAP_NOTIFY and frame):
                elapsed = arrival - start
                time.sleep(SETTLE)
                return elapsed, peak_rss_kib(process.pid)
        raise SystemExit(f"{program}: no window visible within {TIMEOUT:.0f} s")
    finally:
        process.send_signal(signal.SIGTERM)
        process.wait()
        # Drain what the program's end left behind, so the next run starts clean.
        for _ in display.events(time.perf_counter() + 0.2):
            pass


def quartiles(values):
    """The lower quartile, the median and the upper quartile; of one value, that value thrice."""
    return statistics.quantiles(values, n=4) if len(values) > 1 else values * 3


def load_text():
    return " ".join(f"{load:.2f}" for load in os.getloadavg())


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--wm-window", type=lambda text: int(text, 0), required=True,
                        help="a window of the window manager, e.g. _NET_SUPPORTING_WM_CHECK")
    parser.add_argument("programs", nargs="+")
    arguments = parser.parse_args()

    load_before = load_text()
    display = Display(os.environ["DISPLAY"])
    display.select_events(display.root, SUBSTRUCTURE_NOTIFY)
    wm_owner = display.owner(arguments.wm_window)
    results = {program: [] for program in arguments.programs}
    for program in arguments.programs:
        measure(display, program, wm_owner)  # a warm-up run fills the page cache
    # Alternate the programs so that a disturbance hits them alike, and let each round start
    # with the next one, so that none always follows the same other.
    programs = arguments.programs
    for round_number in range(arguments.runs):
        start = round_number % len(programs)
        for program in programs[start:] + programs[:start]:
            results[program].append(measure(display, program, wm_owner))

    medians = {}
    print(f"{arguments.runs} rounds, each program once in each; load average "
          f"{load_before} before, {load_text()} after")
    for program, runs in results.items():
        times = [seconds * 1000 for seconds, _ in runs]
        peaks = [kib / 1024 for _, kib in runs]
        medians[program] = statistics.median(times)
        print(f"{os.path.basename(program)}: start-up median {medians[program]:.1f} ms "
              f"(min {min(times):.1f}, max {max(times):.1f}), "
              f"peak RSS median {statistics.median(peaks):.1f} MiB (max {max(peaks):.1f})")
    first, *others = programs
    for other in others:
        # The same round's runs met the same disturbances: their differences show the noise.
        differences = [(mine - theirs) * 1000
                       for (mine, _), (theirs, _) in zip(results[first], results[other])]
        low, middle, high = quartiles(differences)
        faster = sum(difference < 0 for difference in differences)
        print(f"ratio {os.path.basename(first)}/{os.path.basename(other)}: "
              f"{medians[first] / medians[other]:.2f}; difference per round median "
              f"{middle:+.1f} ms, quartiles {low:+.1f} and {high:+.1f}, "
              f"faster in {faster} of {len(differences)} rounds")


if __name__ == "__main__":
    sys.exit(main())

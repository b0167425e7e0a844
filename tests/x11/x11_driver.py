#!/usr/bin/env python3
"""Drives the real quorvane binary on its own Xvfb display under openbox.

    x11_driver.py --list
    x11_driver.py --binary PATH --scenario NAME
    x11_driver.py --binary PATH --screenshots DIR

Each scenario starts a fresh X server, window manager and calculator, acts through
xdotool as a user would (keys through XTEST, clicks at screen positions) and checks what
the X server and the window manager report. Everything started is ended on the way out,
also when the driver itself is killed.
"""

import argparse
import ctypes
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

MAIN_TITLE = "Quorvane  --- Ver 3.00"
MAIN_FRAME = (100, 100, 615, 340)  # left, top, width, height of the outer frame
SCREEN = "1280x1024x24"
EXIT_WAIT = 3.0
WINDOW_WAIT = 10.0
POLL = 0.02

# Points relative to the top-left corner of Form_1's client window. The menu bar is drawn
# by the toolkit inside that window, so these follow from its captions, not from the WM.
MENU_FILE = (20, 8)
MENU_ABOUT = (62, 8)
MENU_HELP = (108, 8)
FIRST_ITEM = (21, 21)  # from a drop-down's caption to the middle of its only item
MENU_BAR_HEIGHT = 19
EMPTY_SPOT = (560, 300)  # clear of Form_1's controls and of both secondary windows
CONTROL_TEXT = (10, 8)  # from a caption's top-left corner into its text

REQUIRED_TOOLS = ("Xvfb", "openbox", "xdotool", "xwininfo", "xprop")


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def die_with_parent():
    """Child set-up: the kernel ends the child when the driver goes, even by SIGKILL."""
    libc = ctypes.CDLL(None, use_errno=True)
    pr_set_pdeathsig = 1
    libc.prctl(pr_set_pdeathsig, signal.SIGTERM)


def wait_for(what, probe, timeout):
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.1f} s waiting for {what}")
        time.sleep(POLL)


def stop(process):
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=2)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class Desktop:
    """An Xvfb display of its own with openbox managing it."""

    def __init__(self, workdir):
        self.workdir = workdir
        self.env = self._environment()
        self.xvfb = None
        self.openbox = None

    def _environment(self):
        home = os.path.join(self.workdir, "home")
        runtime = os.path.join(self.workdir, "runtime")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        # A clean environment: no desktop theme, style or platform choice of the caller.
        return {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_RUNTIME_DIR": runtime,
            "LANG": "C.UTF-8",
        }

    def __enter__(self):
        read_end, write_end = os.pipe()
        try:
            # -displayfd lets the server pick a free display, so parallel runs never collide.
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten",
                 "tcp", "-noreset"],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                preexec_fn=die_with_parent)
            os.close(write_end)
            self.env["DISPLAY"] = ":" + self._read_display(read_end)
        finally:
            os.close(read_end)
        self.openbox = subprocess.Popen(
            ["openbox"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=die_with_parent)
        wait_for("openbox to manage the display", self._wm_running, WINDOW_WAIT)
        # The first XTEST key switches the core keyboard to the XTEST device, and openbox
        # answers the mapping change by grabbing its key bindings afresh. Have that happen
        # now: an Alt+F4 racing with it reaches the client instead of openbox.
        self.key("shift")
        return self

    def _read_display(self, fd):
        text = b""
        deadline = time.monotonic() + WINDOW_WAIT
        while not text.endswith(b"\n"):
            left = deadline - time.monotonic()
            ready, _, _ = select.select([fd], [], [], max(left, 0))
            chunk = os.read(fd, 16) if ready else b""
            if not chunk:
                raise Failure("Xvfb did not report a display number")
            text += chunk
        return text.decode().strip()

    def _wm_running(self):
        check(self.openbox.poll() is None, "openbox ended at start-up")
        return "window id #" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK",
                                         check_rc=False)

    def __exit__(self, *exc):
        stop(self.openbox)
        stop(self.xvfb)

    def run(self, *command, check_rc=True):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True,
                                timeout=10)
        if check_rc and result.returncode != 0:
            raise Failure(f"{' '.join(command)} failed: {result.stderr.strip()}")
        return result.stdout

    # Input, the way a user gives it: XTEST events to whatever has the focus.
    def click(self, x, y, repeat=1):
        self.run("xdotool", "mousemove", str(x), str(y), "click", "--repeat", str(repeat),
                 "--delay", "80", "1")

    def key(self, *keys):
        self.run("xdotool", "key", "--delay", "50", *keys)

    def type(self, text):
        self.run("xdotool", "type", "--delay", "50", text)

    def park_pointer(self):
        self.run("xdotool", "mousemove", "1270", "1014")

    def find(self, title):
        out = self.run("xdotool", "search", "--onlyvisible", "--name",
                       "^" + re.escape(title) + "$", check_rc=False)
        ids = out.split()
        return int(ids[0]) if ids else None

    def active_window(self):
        out = self.run("xdotool", "getactivewindow", check_rc=False).strip()
        return int(out) if out else None

    def mapped(self, window):
        return "IsViewable" in self.run("xwininfo", "-id", str(window))

    def client_rect(self, window):
        info = self.run("xwininfo", "-id", str(window))

        def field(name):
            return int(re.search(name + r":\s+(-?\d+)", info).group(1))

        return (field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                field("Height"))

    def frame_extents(self, window):
        out = self.run("xprop", "-id", str(window), "_NET_FRAME_EXTENTS")
        found = re.search(r"=\s*(\d+), (\d+), (\d+), (\d+)", out)
        return tuple(int(v) for v in found.groups()) if found else None

    def outer_rect(self, window):
        """Left, top, width and height of the frame, as the window manager reports it."""
        extents = self.frame_extents(window)
        if extents is None:
            return None
        left, right, top, bottom = extents
        x, y, width, height = self.client_rect(window)
        return (x - left, y - top, width + left + right, height + top + bottom)

    def atoms(self, window, prop):
        out = self.run("xprop", "-id", str(window), prop)
        return set(re.findall(r"_[A-Z_]+", out.partition("=")[2]))


class App:
    """The calculator, started from a fresh directory with a fake xdg-open first on PATH."""

    def __init__(self, desktop, binary, workdir):
        self.desktop = desktop
        self.cwd = os.path.join(workdir, "cwd")
        self.shell_log = os.path.join(workdir, "xdg-open.args")
        self.shell_calls = os.path.join(workdir, "xdg-open.calls")
        self.shell_buses = os.path.join(workdir, "xdg-open.buses")
        fake_bin = os.path.join(workdir, "bin")
        os.makedirs(self.cwd)
        os.makedirs(fake_bin)
        self._write_fake_xdg_open(os.path.join(fake_bin, "xdg-open"))
        env = dict(desktop.env, PATH=fake_bin + os.pathsep + desktop.env["PATH"])
        self.log = os.path.join(workdir, "quorvane.log")
        with open(self.log, "wb") as log:
            self.process = subprocess.Popen([binary], cwd=self.cwd, env=env,
                                            stdout=log, stderr=subprocess.STDOUT,
                                            preexec_fn=die_with_parent)

    def _write_fake_xdg_open(self, path):
        with open(path, "w", encoding="utf-8") as script:
            script.write("#!/bin/sh\n"
                         f"printf '%s\\n' \"$@\" >> '{self.shell_log}'\n"
                         "echo \"${DBUS_SESSION_BUS_ADDRESS-none}\" >> "
                         f"'{self.shell_buses}'\n"
                         f"echo \"$#\" >> '{self.shell_calls}'\n")
        os.chmod(path, 0o755)

    def stop(self):
        stop(self.process)

    def alive(self):
        return self.process.poll() is None

    def output(self):
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return log.read().strip()

    def window(self, title):
        """The visible window of that title, once the window manager has framed it."""

        def framed():
            check(self.alive(), f"quorvane ended early: {self.output()}")
            window = self.desktop.find(title)
            if window is None or self.desktop.frame_extents(window) is None:
                return None
            return window

        return wait_for(f'window "{title}"', framed, WINDOW_WAIT)

    def active(self, title):
        window = self.window(title)
        wait_for(f'"{title}" to be active', lambda: self.desktop.active_window() == window,
                 WINDOW_WAIT)
        return window

    def main_window(self):
        return self.active(MAIN_TITLE)

    def expect_exit_zero(self):
        try:
            code = self.process.wait(timeout=EXIT_WAIT)
        except subprocess.TimeoutExpired:
            raise Failure(f"quorvane still runs {EXIT_WAIT:.0f} s after the way out") from None
        check(code == 0, f"quorvane ended with {code}, expected 0: {self.output()}")

    def expect_running(self, seconds=1.0):
        time.sleep(seconds)
        check(self.alive(), f"quorvane ended ({self.process.returncode}), expected it to run")

    def shell_requests(self):
        def lines(path):
            if not os.path.exists(path):
                return []
            with open(path, encoding="utf-8") as f:
                return f.read().splitlines()

        return lines(self.shell_log), lines(self.shell_calls), lines(self.shell_buses)


# Acting on the calculator's windows.

def client_point(desktop, window, offset):
    x, y, _, _ = desktop.client_rect(window)
    return x + offset[0], y + offset[1]


def control_point(desktop, window, col, row, menu_bar=0):
    offset = (col + CONTROL_TEXT[0], row + menu_bar + CONTROL_TEXT[1])
    return client_point(desktop, window, offset)


def open_menu(app, caption):
    """Click a caption of the menu bar; gives the point clicked once its drop-down is open."""
    desktop = app.desktop
    x, y = client_point(desktop, app.window(MAIN_TITLE), caption)
    desktop.click(x, y)
    wait_for("the drop-down to open", lambda: popup_count(desktop) > 0, WINDOW_WAIT)
    return x, y


def pick_menu(app, caption):
    x, y = open_menu(app, caption)
    app.desktop.click(x + FIRST_ITEM[0], y + FIRST_ITEM[1])


def popup_count(desktop):
    """Visible override-redirect windows of the calculator: its open drop-downs."""
    out = desktop.run("xdotool", "search", "--onlyvisible", "--class", "quorvane",
                      check_rc=False)
    count = 0
    for window in out.split():
        if "Override Redirect State: yes" in desktop.run("xwininfo", "-id", window):
            count += 1
    return count


def close_box(desktop, window):
    """Middle of the close button at the right end of openbox's title bar."""
    left, top, width, _ = desktop.outer_rect(window)
    return left + width - 11, top + 10


def maximize_box(desktop, window):
    left, top, width, _ = desktop.outer_rect(window)
    return left + width - 27, top + 10


def settled_frame(desktop, window, expected):
    """The toolkit corrects the frame at its first expose: allow it a moment to do so."""
    try:
        wait_for(f"frame {expected}", lambda: desktop.outer_rect(window) == expected, 2.0)
    except Failure:
        raise Failure(f"frame is {desktop.outer_rect(window)}, expected {expected}") from None


def show_secondary(app, caption, title):
    pick_menu(app, caption)
    return app.active(title)


def activate_main(app):
    """Click an empty spot of Form_1 right of the secondary windows, as a user would."""
    form = app.window(MAIN_TITLE)
    app.desktop.click(*client_point(app.desktop, form, EMPTY_SPOT))
    app.active(MAIN_TITLE)


# Scenarios. Each gets a running calculator and desktop.

SCENARIOS = {}


def scenario(name):
    def register(function):
        SCENARIOS[name] = function
        return function

    return register


@scenario("start_state")
def start_state(app):
    desktop = app.desktop
    settled_frame(desktop, app.main_window(), MAIN_FRAME)
    for title in ("Help", "License"):
        check(desktop.find(title) is None, f'"{title}" is visible at start')


@scenario("start_loads_no_image_plugin")
def start_loads_no_image_plugin(app):
    # The calculator shows no image a plugin would read; its start-up must not pay for loading
    # every image plugin installed.
    app.main_window()
    with open(f"/proc/{app.process.pid}/maps", encoding="utf-8") as maps:
        loaded = sorted({line.split()[-1] for line in maps if "/imageformats/" in line})
    check(not loaded, f"image plugins loaded at start-up: {loaded}")
    app.expect_running(0)


@scenario("fixed_size")
def fixed_size(app):
    desktop = app.desktop
    form = app.main_window()
    allowed = desktop.atoms(form, "_NET_WM_ALLOWED_ACTIONS")
    for action in ("MOVE", "MINIMIZE", "CLOSE"):
        check(f"_NET_WM_ACTION_{action}" in allowed, f"{action} missing from {sorted(allowed)}")
    for action in ("RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"):
        check(f"_NET_WM_ACTION_{action}" not in allowed, f"{action} in {sorted(allowed)}")
    settled_frame(desktop, form, MAIN_FRAME)
    desktop.run("xdotool", "windowsize", str(form), "800", "600")
    # openbox still draws a maximize button; it must do nothing. A double-click on the
    # title bar is openbox's other way to maximize.
    desktop.click(*maximize_box(desktop, form))
    left, top, width, _ = MAIN_FRAME
    desktop.click(left + width // 2, top + 10, repeat=2)
    time.sleep(0.5)
    rect = desktop.outer_rect(form)
    check(rect == MAIN_FRAME, f"frame became {rect}")
    state = desktop.atoms(form, "_NET_WM_STATE")
    check(not any("MAXIMIZED" in atom for atom in state), f"window state {sorted(state)}")
    app.expect_running(0)


def ends_by(act):
    def run(app):
        app.main_window()
        act(app)
        app.expect_exit_zero()

    return run


def main_close_box(app):
    form = app.main_window()
    app.desktop.click(*close_box(app.desktop, form))


def escape_with_menu_open(app):
    open_menu(app, MENU_FILE)
    app.desktop.key("Escape")


def exit_with_shown(caption, title):
    def act(app):
        window = show_secondary(app, caption, title)
        activate_main(app)  # the secondary window covers the menu bar
        check(app.desktop.mapped(window), f'"{title}" was hidden by turning to Form_1')
        pick_menu(app, MENU_FILE)

    return act


ENDINGS = {
    "escape_ends": lambda app: app.desktop.key("Escape"),
    "alt_f4_ends": lambda app: app.desktop.key("alt+F4"),
    "close_box_ends": main_close_box,
    "file_exit_ends": lambda app: pick_menu(app, MENU_FILE),
    "file_exit_ends_with_help_shown": exit_with_shown(MENU_HELP, "Help"),
    "file_exit_ends_with_licence_shown": exit_with_shown(MENU_ABOUT, "License"),
    "escape_ends_with_menu_open": escape_with_menu_open,
}
for _name, _act in ENDINGS.items():
    scenario(_name)(ends_by(_act))


@scenario("modified_escape_runs_on")
def modified_escape_runs_on(app):
    app.main_window()
    for keys in ("shift+Escape", "ctrl+Escape"):
        app.desktop.key(keys)
        app.expect_running()
    app.desktop.key("Escape")
    app.expect_exit_zero()


def escape_in_secondary(caption, title):
    def run(app):
        app.main_window()
        show_secondary(app, caption, title)
        app.desktop.key("Escape")
        app.expect_running()
        activate_main(app)
        app.desktop.key("Escape")
        app.expect_exit_zero()

    return run


SECONDARY = {
    "help_window": (MENU_HELP, "Help", (50, 50, 524, 305)),
    "licence_window": (MENU_ABOUT, "License", (50, 50, 524, 417)),
}


def secondary_window(caption, title, expected):
    def run(app):
        desktop = app.desktop
        app.main_window()
        window = show_secondary(app, caption, title)
        settled_frame(desktop, window, expected)
        desktop.click(*close_box(desktop, window))
        wait_for(f'"{title}" to be unmapped', lambda: not desktop.mapped(window), EXIT_WAIT)
        app.expect_running()

    return run


for _name, (_caption, _title, _frame) in SECONDARY.items():
    scenario(_name)(secondary_window(_caption, _title, _frame))
    scenario(f"escape_in_{_name}")(escape_in_secondary(_caption, _title))


@scenario("contact_links")
def contact_links(app):
    desktop = app.desktop
    app.main_window()
    licence = show_secondary(app, MENU_ABOUT, "License")
    mail, web = "mailto:quorvane@example.org", "http://example.org/vesk"
    # Separate clicks: far enough apart that none of them is taken as a double-click.
    clicks = [((179, 280), mail), ((179, 280), mail), ((184, 306), web)]
    expected = []
    for (col, row), target in clicks:
        desktop.click(*control_point(desktop, licence, col, row))
        expected.append(target)
        wait_for(f"xdg-open call {len(expected)}",
                 lambda: len(app.shell_requests()[1]) >= len(expected), EXIT_WAIT)
        time.sleep(0.6)
    check(desktop.mapped(licence), "the licence window went away")
    arguments, counts, buses = app.shell_requests()
    check(arguments == expected, f"xdg-open got {arguments}, expected {expected}")
    check(counts == ["1"] * len(clicks), f"argument counts per call {counts}, expected 1 each")
    # The calculator was started without a session bus: the desktop's opener must not be
    # handed one it did not have.
    check(buses == ["none"] * len(clicks), f"xdg-open saw session bus addresses {buses}")
    app.expect_running(0)


@scenario("calculate_runs_on")
def calculate_runs_on(app):
    desktop = app.desktop
    form = app.main_window()
    desktop.type("0")
    desktop.click(*control_point(desktop, form, 285, 12, MENU_BAR_HEIGHT))
    app.expect_running()
    desktop.key("Escape")
    app.expect_exit_zero()


# Screenshots for the documentation: not a test, a picture of each window.

def screenshots(app, directory):
    desktop = app.desktop

    def shoot(name, window):
        desktop.park_pointer()
        time.sleep(0.3)
        left, top, width, height = desktop.outer_rect(window)
        path = os.path.join(directory, name)
        desktop.run("import", "-window", "root", "-crop", f"{width}x{height}+{left}+{top}",
                    "+repage", path)
        print(path)

    form = app.main_window()
    settled_frame(desktop, form, MAIN_FRAME)
    shoot("main-window.png", form)
    for caption, title, name in ((MENU_HELP, "Help", "help-window.png"),
                                 (MENU_ABOUT, "License", "licence-window.png")):
        window = show_secondary(app, caption, title)
        shoot(name, window)
        desktop.click(*close_box(desktop, window))
        wait_for(f'"{title}" to be unmapped', lambda: not desktop.mapped(window), EXIT_WAIT)


def run_with_app(binary, body):
    with tempfile.TemporaryDirectory(prefix="quorvane-x11-") as workdir:
        with Desktop(workdir) as desktop:
            app = App(desktop, binary, workdir)
            try:
                body(app)
            finally:
                app.stop()
            # A fatal error still ends with 0, or leaves its box up: the log tells.
            error_log = os.path.join(app.cwd, "ErrorLog.Htm")
            check(not os.path.exists(error_log), f"the toolkit wrote {error_log}")


def missing_tools(tools):
    return [tool for tool in tools if shutil.which(tool) is None]


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary")
    group = parser.add_mutually_exclusive_group(required=True)
    group.add_argument("--list", action="store_true", help="print the scenario names")
    group.add_argument("--scenario", choices=sorted(SCENARIOS))
    group.add_argument("--screenshots", metavar="DIR")
    arguments = parser.parse_args()
    if not arguments.list and not arguments.binary:
        parser.error("--binary is required")
    return arguments


def main():
    arguments = parse_arguments()
    if arguments.list:
        print(";".join(SCENARIOS))
        return 0
    # ctest ends a test that runs too long with SIGTERM: clean up as on any other failure.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))
    tools = REQUIRED_TOOLS + (("import",) if arguments.screenshots else ())
    missing = missing_tools(tools)
    if missing:
        print(f"FAIL: missing tools: {', '.join(missing)} (Debian packages xvfb, openbox, "
              "xdotool, x11-utils, imagemagick)", file=sys.stderr)
        return 1
    binary = os.path.abspath(arguments.binary)
    if not os.access(binary, os.X_OK):
        print(f"FAIL: {binary} is not an executable", file=sys.stderr)
        return 1
    if arguments.screenshots:
        directory = os.path.abspath(arguments.screenshots)
        os.makedirs(directory, exist_ok=True)
        name, body = "screenshots", lambda app: screenshots(app, directory)
    else:
        name, body = arguments.scenario, SCENARIOS[arguments.scenario]
    try:
        run_with_app(binary, body)
    except Failure as failure:
        print(f"FAIL {name}: {failure}", file=sys.stderr)
        return 1
    print(f"PASS {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

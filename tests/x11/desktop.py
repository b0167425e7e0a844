"""An Xvfb display of its own under openbox, and the calculator started on it.

Everything started here is ended on the way out, also when the caller itself is killed.
Waits are on events: a ping that the program answers from its event loop, a round trip
through the window manager, a window state, a process ending. Never on a fixed time.
"""

import ctypes
import itertools
import os
import re
import resource
import select
import signal
import subprocess
import time

import xconnection as xc

SCREEN = "1280x1024x24"
EXIT_WAIT = 3.0
WINDOW_WAIT = 10.0
WM_ANSWER_WAIT = 1.0  # before a frame-extents request is sent again
POLL = 0.02


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def child_setup():
    """In the child before exec: the kernel ends it when the driver goes, even by SIGKILL,
    and a crash leaves a core file where the system's core pattern puts it."""
    libc = ctypes.CDLL(None, use_errno=True)
    pr_set_pdeathsig = 1
    libc.prctl(pr_set_pdeathsig, signal.SIGTERM)
    _, hard = resource.getrlimit(resource.RLIMIT_CORE)
    resource.setrlimit(resource.RLIMIT_CORE, (hard, hard))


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


def clean_environment(workdir):
    """No desktop theme, style, display or platform choice of the caller."""
    home = os.path.join(workdir, "home")
    runtime = os.path.join(workdir, "runtime")
    os.makedirs(home, exist_ok=True)
    os.makedirs(runtime, mode=0o700, exist_ok=True)
    return {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": home,
        "XDG_RUNTIME_DIR": runtime,
        "LANG": "C.UTF-8",
    }


def describe_exit(code):
    if code is not None and code < 0:
        return f"signal {signal.Signals(-code).name}"
    return f"status {code}"


def files_in(directory):
    return sorted(os.listdir(directory))


def read_text(path):
    if not os.path.exists(path):
        return ""
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


class FrameLog:
    """The geometry of each child of the root window as it was when first mapped, and the
    frame each client window was first put into. Fed from an event stream that starts
    before the program does, so nothing the program or window manager does is missed."""

    def __init__(self):
        self.geometry = {}
        self.first_mapped = {}
        self.frame = {}

    def feed(self, event):
        if event.code in (xc.CREATE_NOTIFY, xc.CONFIGURE_NOTIFY):
            self.geometry[event.window] = event.rect
        elif event.code == xc.MAP_NOTIFY:
            self.first_mapped.setdefault(event.window, self.geometry.get(event.window))
        elif event.code == xc.REPARENT_NOTIFY:
            self.frame.setdefault(event.window, event.parent)

    def first_frame(self, client):
        frame = self.frame.get(client)
        rect = self.first_mapped.get(frame)
        return rect.outer() if rect else None


class Desktop:
    """An Xvfb display of its own with openbox managing it, watched from a connection of
    the driver's own."""

    def __init__(self, workdir):
        self.workdir = workdir
        self.env = clean_environment(workdir)
        self.xvfb = None
        self.openbox = None
        self.x = None
        self.frames = FrameLog()
        self.tokens = itertools.count(1)

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.__exit__()
            raise
        return self

    def _start(self):
        self.xvfb, display = self._start_server()
        self.env["DISPLAY"] = ":" + display
        self._connect()
        self.openbox = subprocess.Popen(
            ["openbox"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=child_setup)
        wait_for("openbox to manage the display", self._wm_running, WINDOW_WAIT)
        # The first XTEST key switches the core keyboard to the XTEST device, and openbox
        # answers the mapping change by grabbing its key bindings afresh. Have that happen
        # now: an Alt+F4 racing with it reaches the client instead of openbox.
        self.key("shift")
        self.wm_round_trip()

    def _start_server(self):
        read_end, write_end = os.pipe()
        try:
            # -displayfd lets the server pick a free display, so parallel runs never collide.
            xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten",
                 "tcp", "-noreset"],
                pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                preexec_fn=child_setup)
            os.close(write_end)
            return xvfb, self._read_display(read_end)
        finally:
            os.close(read_end)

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

    def _connect(self):
        self.x = xc.XConnection(self.env["DISPLAY"])
        # Qt answers a ping to the root window's structure, the window manager's frames
        # show in its substructure.
        self.x.select_events(self.x.root, xc.STRUCTURE_NOTIFY | xc.SUBSTRUCTURE_NOTIFY)
        self.atoms = {name: self.x.intern(name) for name in (
            "WM_PROTOCOLS", "_NET_WM_PING", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS")}
        self.probe_window = self.x.create_window(xc.PROPERTY_CHANGE)

    def _wm_running(self):
        check(self.openbox.poll() is None, "openbox ended at start-up")
        return "window id #" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK",
                                         check_rc=False)

    def __exit__(self, *exc):
        if self.x is not None:
            self.x.close()
        stop(self.openbox)
        stop(self.xvfb)

    def kill_server(self):
        """The display goes away under its clients, as when a remote session drops."""
        self.xvfb.kill()
        self.xvfb.wait()

    def run(self, *command, check_rc=True):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True,
                                timeout=10)
        if check_rc and result.returncode != 0:
            raise Failure(f"{' '.join(command)} failed: {result.stderr.strip()}")
        return result.stdout

    # Waiting on the X server's event stream.
    def wait_event(self, what, matches, alive=lambda: True, timeout=WINDOW_WAIT):
        """Reads events, keeping the frame log, until one matches; `alive` may raise."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            alive()
            event = self.x.next_event(POLL)
            if event is None:
                continue
            self.frames.feed(event)
            if matches(event):
                return event
        raise Failure(f"timed out after {timeout:.1f} s waiting for {what}")

    def ping(self, window, alive):
        """A _NET_WM_PING round trip: the program answers from its event loop, so once the
        answer is here it has handled every event the server sent it before the ping."""
        token = next(self.tokens)
        ping = self.atoms["_NET_WM_PING"]
        self.x.send_client_message(window, 0, window, self.atoms["WM_PROTOCOLS"],
                                   (ping, token, window))

        def pong(event):
            return (event.code == xc.CLIENT_MESSAGE and event.window == self.x.root
                    and event.data[:2] == (ping, token))

        self.wait_event(f"an answer to a ping of window {window:#x}", pong, alive)

    def wm_round_trip(self):
        """Asks openbox for the frame extents of a window of our own: once it has set them,
        it has handled every event and request that reached it before. A request that
        reaches openbox while it is still starting can go unanswered, so it is repeated;
        any answer is one to the first request or a later one, which is enough."""
        extents = self.atoms["_NET_FRAME_EXTENTS"]
        deadline = time.monotonic() + WINDOW_WAIT
        while True:
            self.x.send_client_message(self.x.root, xc.SUBSTRUCTURE_NOTIFY |
                                       xc.SUBSTRUCTURE_REDIRECT, self.probe_window,
                                       self.atoms["_NET_REQUEST_FRAME_EXTENTS"], ())
            try:
                self.wait_event("openbox to answer a frame-extents request",
                                lambda event: event.code == xc.PROPERTY_NOTIFY and
                                event.window == self.probe_window and event.atom == extents,
                                timeout=WM_ANSWER_WAIT)
                return
            except Failure:
                if time.monotonic() > deadline:
                    raise

    def first_frame(self, client):
        """Left, top, width and height of the client's frame when it was first mapped."""
        self.wait_event(f"the frame of window {client:#x} to be mapped",
                        lambda event: self.frames.first_frame(client) is not None)
        return self.frames.first_frame(client)

    # Input, the way a user gives it: XTEST events to whatever has the focus.
    def click(self, x, y, repeat=1, delay=80):
        self.run("xdotool", "mousemove", str(x), str(y), "click", "--repeat", str(repeat),
                 "--delay", str(delay), "1")

    def key(self, *keys):
        self.run("xdotool", "key", "--delay", "50", *keys)

    def type(self, text):
        self.run("xdotool", "type", "--delay", "50", text)

    def park_pointer(self):
        self.run("xdotool", "mousemove", "1270", "1014")

    def clipboard(self):
        return self.run("xclip", "-o", "-selection", "clipboard")

    # What the server and the window manager report.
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

    def atoms_of(self, window, prop):
        out = self.run("xprop", "-id", str(window), prop)
        return set(re.findall(r"_[A-Z_]+", out.partition("=")[2]))


class App:
    """The calculator, started from a fresh directory with a fake xdg-open first on PATH."""

    def __init__(self, desktop, binary, workdir, env=None):
        self.desktop = desktop
        self.cwd = os.path.join(workdir, "cwd")
        self.shell_log = os.path.join(workdir, "xdg-open.args")
        self.shell_calls = os.path.join(workdir, "xdg-open.calls")
        self.shell_buses = os.path.join(workdir, "xdg-open.buses")
        self.fake_bin = os.path.join(workdir, "bin")
        os.makedirs(self.cwd)
        os.makedirs(self.fake_bin)
        self._write_fake_xdg_open(os.path.join(self.fake_bin, "xdg-open"))
        env = dict(desktop.env, PATH=self.fake_bin + os.pathsep + desktop.env["PATH"],
                   **(env or {}))
        self.out_path = os.path.join(workdir, "quorvane.out")
        self.err_path = os.path.join(workdir, "quorvane.err")
        self.windows = {}
        with open(self.out_path, "wb") as out, open(self.err_path, "wb") as err:
            self.process = subprocess.Popen([binary], cwd=self.cwd, env=env, stdout=out,
                                            stderr=err, preexec_fn=child_setup)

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

    def errors(self):
        return read_text(self.err_path).strip()

    def output(self):
        return (read_text(self.out_path) + read_text(self.err_path)).strip()

    def check_alive(self):
        check(self.alive(), f"quorvane ended ({describe_exit(self.process.returncode)}): "
                            f"{self.output()}")

    def window(self, title):
        """The visible window of that title, once the window manager has framed it."""

        def framed():
            self.check_alive()
            window = self.desktop.find(title)
            if window is None or self.desktop.frame_extents(window) is None:
                return None
            return window

        self.windows[title] = wait_for(f'window "{title}"', framed, WINDOW_WAIT)
        return self.windows[title]

    def active(self, title):
        window = self.window(title)
        wait_for(f'"{title}" to be active', lambda: self.desktop.active_window() == window,
                 WINDOW_WAIT)
        return window

    def settle(self, title):
        """Two ping round trips through a window of the program: the first has it handle
        every earlier event, the second whatever it posted to itself while doing so."""
        for _ in range(2):
            self.desktop.ping(self.windows[title], self.check_alive)

    def expect_running(self, title):
        self.settle(title)
        self.check_alive()

    def expect_exit(self, code, within=EXIT_WAIT):
        try:
            ended = self.process.wait(timeout=within)
        except subprocess.TimeoutExpired:
            raise Failure(f"quorvane still runs {within:.0f} s after the way out") from None
        check(ended == code, f"quorvane ended with {describe_exit(ended)}, expected status "
                             f"{code}: {self.output()}")

    def shell_requests(self):
        """Arguments, argument counts and session-bus addresses of every xdg-open run so far,
        once none runs."""
        wait_for("the fake xdg-open runs to end", self._no_opener_running, EXIT_WAIT)
        return (read_text(self.shell_log).splitlines(),
                read_text(self.shell_calls).splitlines(),
                read_text(self.shell_buses).splitlines())

    def _no_opener_running(self):
        # A detached start returns once the opener is executed, so after a ping every
        # request the program made shows up here until its script has written its line.
        opener = os.path.join(self.fake_bin, "xdg-open").encode()
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                    if opener in cmdline.read():
                        return False
            except OSError:
                continue
        return True

#!/usr/bin/env python3
"""Drives the real quorvane binary on its own Xvfb display under openbox.

    x11_driver.py --list
    x11_driver.py --binary PATH --scenario NAME

Most scenarios start a fresh X server, window manager and calculator, act through xdotool
as a user would (keys through XTEST, clicks at screen positions) and check what the X
server, the window manager and the program's exit report. The others start the calculator
where it cannot open a display at all.
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import xconnection
from calculator import (CALCULATE, CORRECTED, ELEVATION, MAIL_LINK, MAIL_TARGET, MAIN_FRAME,
                        MAIN_TITLE, MENU_FILE, PRESSURE, SECONDARY, WEB_LINK, WEB_TARGET,
                        activate_main, close_box, close_secondary, control_point, form_control,
                        main_window, maximize_box, open_menu, pick_menu, read_box,
                        show_secondary)
from desktop import (EXIT_WAIT, App, Desktop, Failure, check, child_setup, clean_environment,
                     describe_exit, files_in)

REQUIRED_TOOLS = ("Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "xclip", "localedef",
                  "locale")
TOOL_PACKAGES = "xvfb, openbox, xdotool, x11-utils, xclip, locales"
# Clicks this far apart are two clicks, not a double-click: longer than Qt's 400 ms
# double-click interval. Only spacing: no check relies on it.
SEPARATE_CLICKS = 0.6
UNUSED_DISPLAY = "4242"

SCENARIOS = {}


def scenario(name, environment=None):
    """A scenario acting on a calculator started on a desktop of its own. `environment`
    makes, in the test's folder, what the calculator's environment adds."""

    def register(body):
        SCENARIOS[name] = lambda binary, workdir: run_with_app(binary, workdir, body,
                                                                environment)
        return body

    return register


def bare_scenario(name):
    """A scenario that starts the calculator itself, without a desktop."""

    def register(body):
        SCENARIOS[name] = body
        return body

    return register


def run_with_app(binary, workdir, body, environment):
    with Desktop(workdir) as desktop:
        env = environment(workdir) if environment else None
        app = App(desktop, binary, workdir, env)
        try:
            body(app)
        finally:
            app.stop()
        check_nothing_written(app.cwd)


def check_nothing_written(cwd):
    # With the usual core pattern a crash leaves its core here too; an error box that
    # ended with 0 still leaves its ErrorLog.Htm.
    left = files_in(cwd)
    check(not left, f"quorvane left {left} in its working directory")


def expect_frame(app, title, expected):
    """The frame once the program and then the window manager have done what they were
    asked to before."""
    app.settle(title)
    app.desktop.wm_round_trip()
    rect = app.desktop.outer_rect(app.windows[title])
    check(rect == expected, f"frame is {rect}, expected {expected}")


def separate_click_gap():
    time.sleep(SEPARATE_CLICKS)


@scenario("start_state")
def start_state(app):
    main_window(app)
    expect_frame(app, MAIN_TITLE, MAIN_FRAME)
    for title in ("Help", "License"):
        check(app.desktop.find(title) is None, f'"{title}" is visible at start')


@scenario("start_loads_no_image_plugin")
def start_loads_no_image_plugin(app):
    # The calculator shows no image a plugin would read; its start-up must not pay for loading
    # every image plugin installed.
    main_window(app)
    with open(f"/proc/{app.process.pid}/maps", encoding="utf-8") as maps:
        loaded = sorted({line.split()[-1] for line in maps if "/imageformats/" in line})
    check(not loaded, f"image plugins loaded at start-up: {loaded}")
    app.expect_running(MAIN_TITLE)


@scenario("fixed_size")
def fixed_size(app):
    desktop = app.desktop
    form = main_window(app)
    allowed = desktop.atoms_of(form, "_NET_WM_ALLOWED_ACTIONS")
    for action in ("MOVE", "MINIMIZE", "CLOSE"):
        check(f"_NET_WM_ACTION_{action}" in allowed, f"{action} missing from {sorted(allowed)}")
    for action in ("RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"):
        check(f"_NET_WM_ACTION_{action}" not in allowed, f"{action} in {sorted(allowed)}")
    expect_frame(app, MAIN_TITLE, MAIN_FRAME)
    desktop.run("xdotool", "windowsize", str(form), "800", "600")
    # openbox still draws a maximize button; it must do nothing. A double-click on the
    # title bar is openbox's other way to maximize.
    desktop.click(*maximize_box(desktop, form))
    left, top, width, _ = MAIN_FRAME
    desktop.click(left + width // 2, top + 10, repeat=2)
    desktop.wm_round_trip()
    expect_frame(app, MAIN_TITLE, MAIN_FRAME)
    state = desktop.atoms_of(form, "_NET_WM_STATE")
    check(not any("MAXIMIZED" in atom for atom in state), f"window state {sorted(state)}")
    app.check_alive()


def ends_by(act):
    def run(app):
        main_window(app)
        act(app)
        app.expect_exit(0)

    return run


def main_close_box(app):
    form = main_window(app)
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
    "file_exit_ends_with_help_shown": exit_with_shown(*SECONDARY["help_window"][:2]),
    "file_exit_ends_with_licence_shown": exit_with_shown(*SECONDARY["licence_window"][:2]),
    "escape_ends_with_menu_open": escape_with_menu_open,
}
for _name, _act in ENDINGS.items():
    scenario(_name)(ends_by(_act))


@scenario("modified_escape_runs_on")
def modified_escape_runs_on(app):
    main_window(app)
    for keys in ("shift+Escape", "ctrl+Escape"):
        app.desktop.key(keys)
        app.expect_running(MAIN_TITLE)
    app.desktop.key("Escape")
    app.expect_exit(0)


def escape_in_secondary(caption, title):
    def run(app):
        main_window(app)
        show_secondary(app, caption, title)
        app.desktop.key("Escape")
        app.expect_running(title)
        activate_main(app)
        app.desktop.key("Escape")
        app.expect_exit(0)

    return run


def secondary_window(caption, title, expected):
    def run(app):
        main_window(app)
        window = show_secondary(app, caption, title)
        expect_frame(app, title, expected)
        close_secondary(app, window, title)
        app.expect_running(MAIN_TITLE)

    return run


for _name, (_caption, _title, _frame) in SECONDARY.items():
    scenario(_name)(secondary_window(_caption, _title, _frame))
    scenario(f"escape_in_{_name}")(escape_in_secondary(_caption, _title))


def first_frame(show, title, expected):
    """The window manager's frame has the window's outer size and place from the first
    map on: the toolkit knows the frame before it maps the window."""

    def run(app):
        main_window(app)
        show(app)
        rect = app.desktop.first_frame(app.windows[title])
        check(rect == expected, f"frame first mapped as {rect}, expected {expected}")

    return run


def show_by_menu(caption, title):
    return lambda app: show_secondary(app, caption, title)


FIRST_FRAMES = {
    "first_frame_main": (lambda app: None, MAIN_TITLE, MAIN_FRAME),
    **{f"first_frame_{name}": (show_by_menu(caption, title), title, frame)
       for name, (caption, title, frame) in SECONDARY.items()},
}
for _name, (_show, _title, _frame) in FIRST_FRAMES.items():
    scenario(_name)(first_frame(_show, _title, _frame))


show_licence = show_by_menu(*SECONDARY["licence_window"][:2])


def click_link(app, licence, place, repeat=1):
    """Click a link of the licence window; the program has handled the click on return."""
    app.desktop.click(*control_point(app.desktop, licence, place), repeat=repeat, delay=30)
    app.settle("License")


def expect_shell_requests(app, expected):
    arguments, counts, buses = app.shell_requests()
    check(arguments == expected, f"xdg-open got {arguments}, expected {expected}")
    check(counts == ["1"] * len(expected), f"argument counts per call {counts}, expected 1 each")
    # The calculator was started without a session bus: the desktop's opener must not be
    # handed one it did not have.
    check(buses == ["none"] * len(expected), f"xdg-open saw session bus addresses {buses}")


@scenario("contact_links")
def contact_links(app):
    main_window(app)
    licence = show_licence(app)
    clicks = [(MAIL_LINK, MAIL_TARGET), (MAIL_LINK, MAIL_TARGET), (WEB_LINK, WEB_TARGET)]
    for number, (place, _) in enumerate(clicks):
        if number:
            separate_click_gap()
        click_link(app, licence, place)
    expect_shell_requests(app, [target for _, target in clicks])
    check(app.desktop.mapped(licence), "the licence window went away")


@scenario("contact_link_double_click")
def contact_link_double_click(app):
    main_window(app)
    licence = show_licence(app)
    click_link(app, licence, MAIL_LINK, repeat=2)
    expect_shell_requests(app, [MAIL_TARGET])
    separate_click_gap()
    click_link(app, licence, MAIL_LINK)
    expect_shell_requests(app, [MAIL_TARGET] * 2)


@scenario("calculate_runs_on")
def calculate_runs_on(app):
    main_window(app)
    app.desktop.type("0")
    app.desktop.click(*form_control(app, CALCULATE))
    app.expect_running(MAIN_TITLE)
    app.desktop.key("Escape")
    app.expect_exit(0)


def german_locale(workdir):
    """de_DE.UTF-8 built into the test's folder, so that a fresh machine needs no change."""
    directory = os.path.join(workdir, "locales")
    os.makedirs(directory)
    made = subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8",
                           os.path.join(directory, "de_DE.UTF-8")],
                          capture_output=True, text=True, check=False)
    check(made.returncode == 0, "localedef could not build de_DE.UTF-8 (Debian package "
                                f"locales): {made.stdout.strip()} {made.stderr.strip()}")
    env = {"LANG": "de_DE.UTF-8", "LOCPATH": directory}
    shown = subprocess.run(["locale", "-k", "decimal_point"], capture_output=True, text=True,
                           env=dict(clean_environment(workdir), **env), check=False)
    check('decimal_point=","' in shown.stdout,
          f"de_DE.UTF-8 from {directory} does not load: {shown.stdout} {shown.stderr}")
    return env


@scenario("locale_de", environment=german_locale)
def locale_de(app):
    main_window(app)
    app.desktop.click(*form_control(app, ELEVATION))
    app.desktop.type("1000")
    app.desktop.click(*form_control(app, CALCULATE))
    expected = {"pressure": "29.921", "corrected": "210.20"}
    shown = {"pressure": read_box(app, PRESSURE), "corrected": read_box(app, CORRECTED)}
    check(shown == expected, f"the boxes show {shown}, expected {expected}")


def display_lost(show):
    def run(app):
        main_window(app)
        show(app)
        app.desktop.kill_server()
        app.expect_exit(1)
        check("X11 connection broke" in app.errors(),
              f"no word of the lost connection on stderr: {app.errors()!r}")

    return run


DISPLAY_LOSSES = {
    "display_lost_main": lambda app: None,
    "display_lost_licence": show_licence,
}
for _name, _show in DISPLAY_LOSSES.items():
    scenario(_name)(display_lost(_show))


# How each start without a usable display is made, and what its message must name.
NO_DISPLAY = {
    "DISPLAY unset": ({}, "DISPLAY is not set"),
    f"DISPLAY=:{UNUSED_DISPLAY}": ({"DISPLAY": ":" + UNUSED_DISPLAY}, ":" + UNUSED_DISPLAY),
    "QT_QPA_PLATFORM=wayland": ({"QT_QPA_PLATFORM": "wayland"}, "wayland"),
}


def says_no_display(stderr, named):
    return any("cannot open the display" in line.lower() and named in line
               for line in stderr.splitlines())


def start_without_display(binary, workdir, how, change, named):
    cwd = os.path.join(workdir, "cwd")
    os.makedirs(cwd)
    try:
        result = subprocess.run([binary], cwd=cwd, env=dict(clean_environment(workdir), **change),
                                capture_output=True, text=True, timeout=EXIT_WAIT,
                                preexec_fn=child_setup, check=False)
    except subprocess.TimeoutExpired:
        raise Failure(f"{how}: quorvane still runs {EXIT_WAIT:.0f} s after start") from None
    check(result.returncode == 1, f"{how}: quorvane ended with {describe_exit(result.returncode)}"
                                  f", expected status 1: {result.stderr.strip()}")
    left = files_in(cwd)
    check(not left, f"{how}: quorvane left {left} in its working directory")
    check(says_no_display(result.stderr, named),
          f"{how}: no line saying it cannot open the display {named!r}: {result.stderr!r}")


@bare_scenario("no_display")
def no_display(binary, workdir):
    socket = f"/tmp/.X11-unix/X{UNUSED_DISPLAY}"
    check(not os.path.exists(socket), f"display :{UNUSED_DISPLAY} is in use ({socket})")
    for number, (how, (change, named)) in enumerate(NO_DISPLAY.items()):
        start_without_display(binary, os.path.join(workdir, str(number)), how, change, named)


def missing_tools(tools):
    return [tool for tool in tools if shutil.which(tool) is None]


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary")
    group = parser.add_mutually_exclusive_group(required=True)
    group.add_argument("--list", action="store_true", help="print the scenario names")
    group.add_argument("--scenario", choices=sorted(SCENARIOS))
    arguments = parser.parse_args()
    if not arguments.list and not arguments.binary:
        parser.error("--binary is required")
    return arguments


def check_set_up(binary):
    missing = missing_tools(REQUIRED_TOOLS)
    check(not missing, f"missing tools: {', '.join(missing)} (Debian packages {TOOL_PACKAGES})")
    check(os.access(binary, os.X_OK), f"{binary} is not an executable")


def main():
    arguments = parse_arguments()
    if arguments.list:
        print(";".join(SCENARIOS))
        return 0
    # ctest ends a test that runs too long with SIGTERM: clean up as on any other failure.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))
    name = arguments.scenario
    try:
        binary = os.path.abspath(arguments.binary)
        check_set_up(binary)
        with tempfile.TemporaryDirectory(prefix="quorvane-x11-") as workdir:
            SCENARIOS[name](binary, workdir)
    except (Failure, xconnection.ConnectionLost) as failure:
        print(f"FAIL {name}: {failure}", file=sys.stderr)
        return 1
    print(f"PASS {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

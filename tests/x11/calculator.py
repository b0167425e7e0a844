"""Where the calculator's windows and controls are, and how a user reaches them."""

from desktop import WINDOW_WAIT, wait_for

MAIN_TITLE = "Quorvane  --- Ver 3.00"
MAIN_FRAME = (100, 100, 615, 340)  # left, top, width, height of the outer frame

# Points relative to the top-left corner of Form_1's client window. The menu bar is drawn
# by the toolkit inside that window, so these follow from its captions, not from the WM.
MENU_FILE = (20, 8)
MENU_ABOUT = (62, 8)
MENU_HELP = (108, 8)
FIRST_ITEM = (21, 21)  # from a drop-down's caption to the middle of its only item
MENU_BAR_HEIGHT = 19
EMPTY_SPOT = (560, 300)  # clear of Form_1's controls and of both secondary windows
CONTROL_TEXT = (10, 8)  # from a caption's top-left corner into its text

# Controls of Form_1 (column and row below the menu bar) and of the licence window.
CALCULATE = (285, 12)
ELEVATION = (210, 97)
PRESSURE = (210, 147)
CORRECTED = (500, 197)
MAIL_LINK = (179, 280)
WEB_LINK = (184, 306)
MAIL_TARGET = "mailto:quorvane@example.org"
WEB_TARGET = "http://example.org/vesk"

# The secondary windows: the menu caption that shows each, its title and its outer frame.
SECONDARY = {
    "help_window": (MENU_HELP, "Help", (50, 50, 524, 305)),
    "licence_window": (MENU_ABOUT, "License", (50, 50, 524, 417)),
}


def client_point(desktop, window, offset):
    x, y, _, _ = desktop.client_rect(window)
    return x + offset[0], y + offset[1]


def control_point(desktop, window, place, menu_bar=0):
    col, row = place
    return client_point(desktop, window, (col + CONTROL_TEXT[0], row + menu_bar + CONTROL_TEXT[1]))


def form_control(app, place):
    return control_point(app.desktop, app.window(MAIN_TITLE), place, MENU_BAR_HEIGHT)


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


def main_window(app):
    return app.active(MAIN_TITLE)


def show_secondary(app, caption, title):
    pick_menu(app, caption)
    return app.active(title)


def close_secondary(app, window, title):
    desktop = app.desktop
    desktop.click(*close_box(desktop, window))
    wait_for(f'"{title}" to be unmapped', lambda: not desktop.mapped(window), WINDOW_WAIT)


def activate_main(app):
    """Click an empty spot of Form_1 right of the secondary windows, as a user would."""
    form = app.window(MAIN_TITLE)
    app.desktop.click(*client_point(app.desktop, form, EMPTY_SPOT))
    app.active(MAIN_TITLE)


def read_box(app, place):
    """A box's text as a user would take it: click it, select all, copy."""
    app.desktop.click(*form_control(app, place))
    app.desktop.key("ctrl+a", "ctrl+c")
    app.settle(MAIN_TITLE)
    return app.desktop.clipboard()

/*
 * Holds the running session's state behind a file-local pointer that Session sets and clears and
 * that state() hands out. On top of it, the code here picks the window for a new control, runs
 * actions with their window recorded, and walks the tab order.
 */
#include "state.h"

#include "errors.h"
#include "window.h"

#include <QFont>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace qv::tk {

namespace {

State* current = nullptr;

} // namespace

Session::Session() : state_(std::make_unique<State>()) {
    if (current != nullptr) {
        std::fputs("toolkit: a second session while one is running\n", stderr);
        std::abort();
    }
    current = state_.get();
}

Session::~Session() {
    // This runs before state_ is destroyed, so a call to state() from anything torn down with it
    // aborts.
    current = nullptr;
}

State& state() {
    if (current == nullptr) {
        std::fputs("toolkit: called outside a session\n", stderr);
        std::abort();
    }
    return *current;
}

WindowEntry* findWindow(const QString& name) {
    return state().windows.find(name);
}

WindowEntry* windowForNewControl(const QString& parent, const QString& control) {
    const QString target = state().defining.isEmpty() ? parent : state().defining;
    WindowEntry* window = findWindow(target);
    if (window == nullptr) {
        fatal(QStringLiteral("Control \"%1\": no window is named \"%2\"").arg(control, parent));
        return nullptr;
    }
    if (window->findControl(control) != nullptr) {
        fatal(QStringLiteral("Control \"%1\" is defined twice on window \"%2\"")
                  .arg(control, window->name));
        return nullptr;
    }
    return window;
}

EventScope::EventScope(const QString& window) : previous_(state().eventWindow) {
    state().eventWindow = window;
}

EventScope::~EventScope() {
    state().eventWindow = previous_;
}

void runAction(const QString& window, const Action& action) {
    if (!action) {
        return;
    }
    // The scope restores the previous name on exit, even by an exception, so an action that runs
    // another through here gets its own window back.
    EventScope scope(window);
    action();
}

QFont controlFont(bool bold, bool underline) {
    QFont font(QStringLiteral("Arial"));
    // At the 96 DPI set at startup, 9 points are 9 * 96 / 72 = 12 pixels.
    font.setPointSize(9);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setUnderline(underline);
    return font;
}

QWidget* nextTabStop(QWidget* from) {
    QWidget* window = from->window();
    // The focus chain is a ring: coming back to the start means there is no other stop.
    for (QWidget* w = from->nextInFocusChain(); w != from; w = w->nextInFocusChain()) {
        // isVisibleTo asks whether the widget would show if its window did, so a window still
        // hidden has tab stops too.
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) &&
            w->isEnabled()) {
            return w;
        }
    }
    return nullptr;
}

QString eventWindow() {
    return state().eventWindow;
}

void setEnterMovesFocus(bool on) {
    state().enterMovesFocus = on;
}

bool enterMovesFocus() {
    return state().enterMovesFocus;
}

void DUMMY() {}

} // namespace qv::tk

/*
 * Holds the toolkit's one shared state and the lookups by name into it. Controls enter in two
 * steps: windowForNewControl picks the window and rejects a taken name, then registerControl adds
 * the widget without checking again. Actions go through runAction, which records the window that
 * eventWindow reports while they run.
 */
#include "toolkit/state.h"

#include "toolkit/errors.h"
#include "toolkit/window.h"

#include <QFont>
#include <QWidget>

namespace qv::tk {

State& state() {
    static State s;
    return s;
}

bool sameName(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// The pointer stays good while windows are added, since the list holds owning pointers and not the
// entries; it ends with the window's release.
WindowEntry* findWindow(const QString& name) {
    for (auto& entry : state().windows) {
        if (sameName(entry->name, name)) {
            return entry.get();
        }
    }
    return nullptr;
}

WindowEntry* mainWindow() {
    for (auto& entry : state().windows) {
        if (entry->main) {
            return entry.get();
        }
    }
    return nullptr;
}

// Points into the vector itself, so registering another control on this window may invalidate the
// result.
Control* findControl(WindowEntry& window, const QString& name) {
    for (auto& control : window.controls) {
        if (sameName(control.name, name)) {
            return &control;
        }
    }
    return nullptr;
}

WindowEntry* windowForNewControl(const QString& parent, const QString& control) {
    const QString target = state().defining.isEmpty() ? parent : state().defining;
    WindowEntry* window = findWindow(target);
    if (window == nullptr) {
        fatal(QStringLiteral("Control \"%1\": no window is named \"%2\"").arg(control, parent));
        return nullptr;
    }
    if (findControl(*window, control) != nullptr) {
        fatal(QStringLiteral("Control \"%1\" is defined twice on window \"%2\"")
                  .arg(control, window->name));
        return nullptr;
    }
    return window;
}

void registerControl(WindowEntry& window, const QString& name, QWidget* widget) {
    widget->setObjectName(name);
    window.controls.push_back({name, widget});
}

// Keeping the previous name lets actions nest: when an inner one ends, the outer one's window is
// current again.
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
    EventScope scope(window);
    action();
}

QFont controlFont(bool bold, bool underline) {
    QFont font(QStringLiteral("Arial"));
    // At the 96 DPI set by prepareEnvironment this is 9 * 96 / 72 = 12 pixels.
    font.setPointSize(9);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setUnderline(underline);
    return font;
}

QWidget* nextTabStop(QWidget* from) {
    QWidget* window = from->window();
    // The focus chain is a ring, so the walk ends back at the start; null means the window has no
    // other stop.
    for (QWidget* w = from->nextInFocusChain(); w != from; w = w->nextInFocusChain()) {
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

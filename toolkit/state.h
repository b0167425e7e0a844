#pragma once

// What the toolkit keeps for one session: the registry of windows and what is being built or
// run at the moment.

#include "registry.h"

#include <QFont>
#include <memory>

class QMenu;
class QMenuBar;

namespace qv::tk {

struct MenuBuild {
    QString window;
    QMenuBar* bar = nullptr;
    QMenu* popup = nullptr;
};

struct State {
    Registry windows;
    QString defining;
    QString eventWindow;
    bool enterMovesFocus = false;
    MenuBuild menu;
    // Declared last, so it goes first: no key reaches a window being torn down.
    std::unique_ptr<QObject> hotKeyFilter;
};

// The running session's state; calling the toolkit outside a session is a programming error.
State& state();

WindowEntry* findWindow(const QString& name);

// The window a new control lands on: the one being defined, whatever parent it names.
// Reports the misuse and returns null when there is none or the name is taken.
WindowEntry* windowForNewControl(const QString& parent, const QString& control);

// Records the window whose event is being handled while an action runs.
class EventScope {
public:
    explicit EventScope(const QString& window);
    ~EventScope();
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

private:
    QString previous_;
};
void runAction(const QString& window, const Action& action);

QFont controlFont(bool bold, bool underline = false);

// The next tab stop after a widget in its window's tab order (creation order), wrapping round.
QWidget* nextTabStop(QWidget* from);

} // namespace qv::tk

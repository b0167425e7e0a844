#pragma once

// The toolkit's own state: the registry of named windows and controls and its settings.

#include "toolkit/toolkit.h"

#include <QFont>
#include <memory>
#include <vector>

class QMenu;
class QMenuBar;

namespace qv::tk {

class ToolkitWindow;

struct Control {
    QString name;
    QWidget* widget = nullptr;
};

struct WindowEntry {
    QString name;
    std::unique_ptr<ToolkitWindow> window;
    bool main = false;
    bool hiddenOnActivate = false;
    bool closeHides = false;
    bool activated = false;
    bool hasMenuBar = false;
    std::vector<Control> controls;
};

struct HotKey {
    QString window;
    Qt::KeyboardModifiers modifiers;
    int key = 0;
    Action action;
};

struct MenuBuild {
    QString window;
    QMenuBar* bar = nullptr;
    QMenu* popup = nullptr;
};

struct State {
    std::vector<std::unique_ptr<WindowEntry>> windows;
    QString defining;
    QString eventWindow;
    bool enterMovesFocus = false;
    std::vector<HotKey> hotKeys;
    MenuBuild menu;
};

State& state();

bool sameName(const QString& a, const QString& b);
WindowEntry* findWindow(const QString& name);
WindowEntry* mainWindow();
Control* findControl(WindowEntry& window, const QString& name);

// The window a new control lands on: the one being defined, whatever parent it names.
// Reports the misuse and returns null when there is none or the name is taken.
WindowEntry* windowForNewControl(const QString& parent, const QString& control);
void registerControl(WindowEntry& window, const QString& name, QWidget* widget);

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

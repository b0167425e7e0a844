#pragma once

// The named top-level windows of a session and their controls. Names are compared without
// regard to case; a window's hot keys and controls go with it.

#include "toolkit/toolkit.h"

#include <memory>
#include <vector>

namespace qv::tk {

class ToolkitWindow;

bool sameName(const QString& a, const QString& b);

struct Control {
    QString name;
    QWidget* widget = nullptr;
};

struct HotKey {
    Qt::KeyboardModifiers modifiers;
    int key = 0;
    Action action;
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
    std::vector<HotKey> hotKeys;

    Control* findControl(const QString& control);
    void addControl(const QString& control, QWidget* widget);
    // A key combination has one action per window: the later definition replaces the earlier.
    void addHotKey(HotKey hotKey);
};

class Registry {
public:
    WindowEntry* find(const QString& name) const;
    WindowEntry* main() const;
    const std::vector<std::unique_ptr<WindowEntry>>& all() const { return windows_; }

    void add(std::unique_ptr<WindowEntry> entry);
    // A secondary window goes with its controls. The main window stays until the process
    // ends, but from its release on no hot key acts any more.
    void release(WindowEntry& entry);

private:
    std::vector<std::unique_ptr<WindowEntry>> windows_;
};

} // namespace qv::tk

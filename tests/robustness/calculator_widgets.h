#pragma once

// The running calculator's widgets, found by the toolkit names they carry as object names.

#include "toolkit/window.h"

#include <QAction>
#include <QLineEdit>
#include <QList>

namespace qv::robustness {

// Null once no such window exists.
tk::ToolkitWindow* window(const char* name);
QWidget* control(const char* window, const char* name);
QLineEdit* box(const char* name);
// The controls of a window in creation order: the children of its client area.
QList<QWidget*> controlsOf(const char* window);
// An item of the main window's menu bar, by its caption.
QAction* menuItem(const char* caption);

} // namespace qv::robustness

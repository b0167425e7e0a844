#include "calculator_widgets.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace qv::robustness {

tk::ToolkitWindow* window(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<tk::ToolkitWindow*>(w);
            found != nullptr && found->objectName() == QLatin1String(name)) {
            return found;
        }
    }
    return nullptr;
}

QWidget* control(const char* windowName, const char* name) {
    tk::ToolkitWindow* w = window(windowName);
    return w != nullptr
               ? w->client()->findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly)
               : nullptr;
}

QLineEdit* box(const char* name) {
    return qobject_cast<QLineEdit*>(control("Form_1", name));
}

QList<QWidget*> controlsOf(const char* windowName) {
    tk::ToolkitWindow* w = window(windowName);
    return w != nullptr ? w->client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)
                        : QList<QWidget*>();
}

QAction* menuItem(const char* caption) {
    tk::ToolkitWindow* form = window("Form_1");
    if (form == nullptr) {
        return nullptr;
    }
    for (QAction* top : form->menuBar()->actions()) {
        for (QAction* item : top->menu() != nullptr ? top->menu()->actions() : QList<QAction*>()) {
            if (item->text() == QLatin1String(caption)) {
                return item;
            }
        }
    }
    return nullptr;
}

} // namespace qv::robustness

/*
 * Finds a menu item by its exact text, looking one level below the menu bar, and returns null when
 * the window or the item is not there.
 */
#include "calculator_widgets.h"

#include <QMenu>
#include <QMenuBar>

namespace qv::robustness {

QAction* menuItem(const char* caption) {
    QMainWindow* form = window(name::FORM_1);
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

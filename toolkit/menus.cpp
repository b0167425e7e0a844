#include "errors.h"
#include "state.h"
#include "window.h"

#include <QMenu>
#include <QMenuBar>

namespace qv::tk {

namespace {

// Captions are plain: an ampersand is shown, never taken as an access key.
QString plain(const QString& caption) {
    QString text = caption;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

WindowEntry* menuWindow() {
    WindowEntry* entry = findWindow(state().menu.window);
    if (entry == nullptr || state().menu.bar == nullptr) {
        fatal(QStringLiteral("Menu call outside a menu bar definition"));
        return nullptr;
    }
    return entry;
}

} // namespace

void DEFINEMAINMENU(const QString& window) {
    WindowEntry* entry = findWindow(window);
    if (entry == nullptr) {
        fatal(QStringLiteral("Menu bar for \"%1\": no such window").arg(window));
        return;
    }
    if (entry->hasMenuBar || state().menu.bar != nullptr) {
        fatal(QStringLiteral("Window \"%1\" gets a second menu bar").arg(window));
        return;
    }
    state().menu = {entry->name, new QMenuBar(entry->window.get()), nullptr};
}

void DEFINEMENUPOPUP(const QString& caption) {
    WindowEntry* entry = menuWindow();
    if (entry == nullptr) {
        return;
    }
    state().menu.popup = new QMenu(plain(caption), entry->window.get());
}

void DEFINEMENUITEM(const QString& caption, const Action& action) {
    WindowEntry* entry = menuWindow();
    if (entry == nullptr) {
        return;
    }
    if (state().menu.popup == nullptr) {
        fatal(QStringLiteral("Menu item \"%1\" outside a drop-down").arg(caption));
        return;
    }
    QAction* item = state().menu.popup->addAction(plain(caption));
    QObject::connect(item, &QAction::triggered, item,
                     [name = entry->name, action] { runAction(name, action); });
}

// A drop-down joins the bar when it is closed, so the closing order is the order on the bar.
void ENDMENUPOPUP() {
    if (menuWindow() == nullptr || state().menu.popup == nullptr) {
        return;
    }
    state().menu.bar->addMenu(state().menu.popup);
    state().menu.popup = nullptr;
}

void ENDMENU() {
    WindowEntry* entry = menuWindow();
    if (entry == nullptr) {
        return;
    }
    // The outer size stays: the bar's height comes out of the client area.
    entry->window->setMenuBar(state().menu.bar);
    entry->hasMenuBar = true;
    state().menu = {};
}

} // namespace qv::tk

/*
 * Binds key combinations to actions, window by window. Accepted definitions go into the shared
 * state's list, and one filter on the application sees key presses before the widgets do. It
 * compares a press with the list in order and stops at the first entry whose window holds the
 * keyboard. That window's menus are closed, pending events are handled, and then the action runs.
 */
#include "toolkit/errors.h"
#include "toolkit/state.h"
#include "toolkit/window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace qv::tk {

namespace {

// Leaves out the keypad flag, so a digit on the keypad matches like the one on the main row.
constexpr Qt::KeyboardModifiers heldModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

int qtKey(int virtualKey) {
    if (virtualKey == VK_ESCAPE) {
        return Qt::Key_Escape;
    }
    // Digits and letters have the same codes in both worlds.
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z')) {
        return virtualKey;
    }
    // Zero marks a key without a mapping; DEFINEHOTKEY rejects it, so it never reaches the list.
    return 0;
}

// The modifiers arrive as a sum of bits: 6 is 2 + 4 and gives Control with Shift.
Qt::KeyboardModifiers qtModifiers(int modifiers) {
    Qt::KeyboardModifiers result;
    result.setFlag(Qt::AltModifier, (modifiers & 1) != 0);
    result.setFlag(Qt::ControlModifier, (modifiers & 2) != 0);
    result.setFlag(Qt::ShiftModifier, (modifiers & 4) != 0);
    result.setFlag(Qt::MetaModifier, (modifiers & 8) != 0);
    return result;
}

// The window that holds the keyboard, counting its open menus as part of it.
QWidget* keyboardWindow() {
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup->parentWidget() != nullptr ? popup->parentWidget()->window() : popup;
    }
    return QApplication::activeWindow();
}

void closeMenus(QWidget* window) {
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    // The menu bar's keyboard mode, entered with Alt alone, ends with it.
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        if (auto* bar = qobject_cast<QMenuBar*>(main->menuWidget())) {
            bar->setActiveAction(nullptr);
        }
    }
}

class HotKeyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return QObject::eventFilter(watched, event);
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        for (const HotKey& hotKey : state().hotKeys) {
            if (matches(hotKey, *key)) {
                fire(hotKey);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool matches(const HotKey& hotKey, const QKeyEvent& key) {
        if (key.key() != hotKey.key || (key.modifiers() & heldModifiers) != hotKey.modifiers) {
            return false;
        }
        // Looked up by name at the press, so a hot key whose window is gone does not match.
        WindowEntry* entry = findWindow(hotKey.window);
        return entry != nullptr && keyboardWindow() == entry->window.get();
    }

    // Taken by value: the action may define hot keys and so move or erase the list element the
    // filter passed in. The filter returns right after this call, so its loop does not go on over
    // a changed list.
    static void fire(HotKey hotKey) {
        WindowEntry* entry = findWindow(hotKey.window);
        closeMenus(entry->window.get());
        QCoreApplication::processEvents();
        runAction(entry->name, hotKey.action);
    }
};

void installHotKeyFilter() {
    static HotKeyFilter* filter = nullptr;
    if (filter == nullptr) {
        filter = new HotKeyFilter(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace

void DEFINEHOTKEY(const QString& window, int modifiers, int virtualKey, const Action& action) {
    WindowEntry* entry = findWindow(window);
    if (entry == nullptr) {
        fatal(QStringLiteral("Hot key for \"%1\": no such window").arg(window));
        return;
    }
    const int key = qtKey(virtualKey);
    if (key == 0) {
        fatal(QStringLiteral("Hot key: unsupported virtual key %1").arg(virtualKey));
        return;
    }
    HotKey hotKey{entry->name, qtModifiers(modifiers), key, action};
    auto& keys = state().hotKeys;
    // The filter takes the first match, so an older entry for the same window and combination
    // would hide the new one.
    std::erase_if(keys, [&](const HotKey& k) {
        return sameName(k.window, hotKey.window) && k.modifiers == hotKey.modifiers &&
               k.key == hotKey.key;
    });
    keys.push_back(std::move(hotKey));
    installHotKeyFilter();
}

} // namespace qv::tk

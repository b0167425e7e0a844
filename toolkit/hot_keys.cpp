/*
 * Lets a key combination run an action for the window that holds the keyboard. DEFINEHOTKEY
 * translates the Windows-style codes to Qt's and stores the result in the window's entry; the
 * first definition also installs one filter on the application object, which then serves every
 * window. On a key press the filter looks up the entry of the keyboard's window, and a match
 * closes the menus, runs the action and consumes the key.
 */
#include "errors.h"
#include "state.h"
#include "window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace qv::tk {

namespace {

// Other modifiers are ignored in a match, so a digit typed on the numeric keypad, which Qt marks
// with a modifier of its own, counts like one from the main row.
constexpr Qt::KeyboardModifiers heldModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// Returns 0 for a code with no translation. Letters are accepted by their capital's code only: 65
// for A passes, 97 does not.
int qtKey(int virtualKey) {
    if (virtualKey == VK_ESCAPE) {
        return Qt::Key_Escape;
    }
    // Digits and letters have the same codes in both worlds.
    if ((virtualKey >= '0' && virtualKey <= '9') || (virtualKey >= 'A' && virtualKey <= 'Z')) {
        return virtualKey;
    }
    return 0;
}

// The modifiers are a sum of bits: 6 is 2 + 4, Control with Shift.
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
    // Menus can be nested, and closing one may make another the active popup, so this goes on
    // until none is left.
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
        for (const auto& entry : state().windows.all()) {
            if (keyboardWindow() != entry->window.get()) {
                continue;
            }
            // The first matching hot key wins; a later one with the same keys in this window is
            // not reached.
            for (const HotKey& hotKey : entry->hotKeys) {
                if (matches(hotKey, *key)) {
                    fire(*entry, hotKey.action);
                    // Leaves at once, since the action may have released the window and changed
                    // the list being walked.
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // The held modifiers must be equal, not merely included: Ctrl+Shift+Q does not fire a hot key
    // for Ctrl+Q.
    static bool matches(const HotKey& hotKey, const QKeyEvent& key) {
        return key.key() == hotKey.key && (key.modifiers() & heldModifiers) == hotKey.modifiers;
    }

    // The action is copied: it may release the window, and its hot keys with it.
    static void fire(WindowEntry& entry, Action action) {
        // The name is copied too, because the entry may be gone once events have been processed.
        const QString name = entry.name;
        closeMenus(entry.window.get());
        // Pending events, such as those from closing the menus, are handled before the action
        // starts.
        QCoreApplication::processEvents();
        runAction(name, action);
    }
};

void installHotKeyFilter() {
    auto& filter = state().hotKeyFilter;
    if (filter == nullptr) {
        filter = std::make_unique<HotKeyFilter>();
        qApp->installEventFilter(filter.get());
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
    entry->addHotKey({qtModifiers(modifiers), key, action});
    installHotKeyFilter();
}

} // namespace qv::tk

/*
 * Shows, hides and releases windows, for DOMETHOD as well as for a user's close request. Both
 * routes end in the same three functions, so a window behaves alike whether the program or the
 * user acts on it. After a release the entry must not be used again.
 */
#include "methods.h"

#include "errors.h"
#include "state.h"
#include "window.h"

#include <QApplication>

namespace qv::tk {

void showWindow(WindowEntry& window) {
    ToolkitWindow& w = *window.window;
    // A window that is already visible stays exactly as it is: not raised, restored or activated.
    if (!w.isVisible()) {
        w.show();
        if (!w.isMinimized()) {
            w.activateWindow();
        }
    }
    // Runs also for a window that was already visible, so handlers of pending events may run
    // before this returns.
    QCoreApplication::processEvents();
}

void hideWindow(WindowEntry& window) {
    if (window.window->isVisible()) {
        window.window->hide();
    }
}

// Releasing the main window releases the toolkit and ends the program.
void releaseWindow(WindowEntry& window) {
    // Read before the release, which may destroy the entry.
    const bool main = window.main;
    state().windows.release(window);
    if (main) {
        endProcess(0);
    }
}

void closeRequest(WindowEntry& window) {
    // This holds for the main window too: with closeHides set, closing it leaves the program
    // running.
    if (window.closeHides) {
        hideWindow(window);
    } else {
        releaseWindow(window);
    }
}

void DOMETHOD(const QString& window, const QString& method) {
    WindowEntry* entry = findWindow(window);
    if (entry == nullptr) {
        fatal(QStringLiteral("DOMETHOD \"%1\": no window is named \"%2\"").arg(method, window));
        return;
    }
    const QString name = method.trimmed();
    if (sameName(name, QStringLiteral("Show"))) {
        showWindow(*entry);
    } else if (sameName(name, QStringLiteral("Hide"))) {
        hideWindow(*entry);
    } else if (sameName(name, QStringLiteral("Release"))) {
        // Only the main window is held to this; another window may be released before it was
        // activated.
        if (!entry->activated && entry->main) {
            fatal(QStringLiteral("Release of \"%1\", which was never activated").arg(window));
            return;
        }
        releaseWindow(*entry);
    } else {
        fatal(QStringLiteral("DOMETHOD: unknown method \"%1\"").arg(method));
    }
}

} // namespace qv::tk

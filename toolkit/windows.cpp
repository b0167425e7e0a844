/*
 * Takes windows from definition to the running event loop. DEFINEWINDOW registers a window and
 * leaves its name in the state, where new controls look for their target; ENDWINDOW clears that
 * name, and ACTIVATEWINDOW refuses to go on until it is cleared. Misuse is reported through fatal
 * before any window or state is changed.
 */
#include "errors.h"
#include "methods.h"
#include "plugin_search.h"
#include "state.h"
#include "value_box.h"
#include "window.h"

#include <QApplication>
#include <algorithm>

namespace qv::tk {

namespace {

// Why a window may not be defined now, or an empty text when it may.
QString definitionMisuse(const WindowOptions& o) {
    if (!state().defining.isEmpty()) {
        return QStringLiteral("Window \"%1\" defined while \"%2\" is being defined")
            .arg(o.name, state().defining);
    }
    if (findWindow(o.name) != nullptr) {
        return QStringLiteral("Window \"%1\" is defined twice").arg(o.name);
    }
    if (o.main && state().windows.main() != nullptr) {
        return QStringLiteral("Window \"%1\" is a second main window").arg(o.name);
    }
    if (!o.main && state().windows.main() == nullptr) {
        return QStringLiteral("Window \"%1\" is defined before the main window").arg(o.name);
    }
    return {};
}

void giveFirstFocus(QWidget* window) {
    // A secondary window already has a focus widget, since DEFINEWINDOW focuses its client area,
    // so activation does not move on to its first control.
    if (window->focusWidget() != nullptr) {
        return;
    }
    // From the window itself, the next tab stop is the first.
    QWidget* first = nextTabStop(window);
    if (first == nullptr) {
        return;
    }
    first->setFocus(Qt::ActiveWindowFocusReason);
    if (auto* box = qobject_cast<ValueBox*>(first)) {
        box->selectAll();
    }
}

} // namespace

void DEFINEWINDOW(const WindowOptions& o) {
    if (const QString misuse = definitionMisuse(o); !misuse.isEmpty()) {
        fatal(misuse);
        return;
    }
    auto entry = std::make_unique<WindowEntry>();
    entry->name = o.name;
    entry->main = o.main;
    entry->hiddenOnActivate = o.hiddenOnActivate;
    // The main window cannot be set to hide on close: the option is dropped for it without a
    // report.
    entry->closeHides = o.closeHides && !o.main;
    // The name and the main flag must be set before this, because the ToolkitWindow constructor
    // reads both. The window also keeps a reference to the entry, which stays good when the
    // unique_ptr moves into the registry, as the entry itself stays in place.
    entry->window = std::make_unique<ToolkitWindow>(*entry, QRect(o.col, o.row, o.width, o.height),
                                                    o.noSize, o.noMaximize);
    entry->window->setWindowTitle(o.title);
    if (!o.main) {
        // Until a control is focused the window itself holds the focus; Tab reaches the first.
        entry->window->client()->setFocusPolicy(Qt::ClickFocus);
        entry->window->client()->setFocus();
    }
    state().windows.add(std::move(entry));
    state().defining = o.name;
}

void ENDWINDOW() {
    state().defining.clear();
}

void ACTIVATEWINDOW(const QStringList& windows) {
    if (!state().defining.isEmpty()) {
        fatal(QStringLiteral("Activation while \"%1\" is being defined").arg(state().defining));
        return;
    }
    if (windows.isEmpty()) {
        fatal(QStringLiteral("Activation of no window"));
        return;
    }
    // All names are resolved before any window is shown, so one unknown name leaves every window
    // as it was.
    std::vector<WindowEntry*> entries;
    for (const QString& name : windows) {
        WindowEntry* entry = findWindow(name);
        if (entry == nullptr) {
            fatal(QStringLiteral("Activation of \"%1\": no such window").arg(name));
            return;
        }
        entries.push_back(entry);
    }
    // The run's first activation must include the main window.
    WindowEntry* main = state().windows.main();
    const bool includesMain = std::find(entries.begin(), entries.end(), main) != entries.end();
    if (main == nullptr || (!main->activated && !includesMain)) {
        fatal(QStringLiteral("The first activation must include the main window"));
        return;
    }
    for (WindowEntry* entry : entries) {
        // Set for hidden windows too, so a main window activated hidden still lets later
        // activations leave it out.
        entry->activated = true;
        if (!entry->hiddenOnActivate) {
            entry->window->show();
            entry->window->activateWindow();
        }
    }
    giveFirstFocus(entries.front()->window.get());
    // Has to come before exec, which on the first activation blocks until the event loop ends. On
    // a later activation nothing is paused and this call does nothing.
    resumePluginSearch();
    QApplication::exec();
}

} // namespace qv::tk

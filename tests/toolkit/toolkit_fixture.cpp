/*
 * Surrounds each test function with a toolkit session and a temporary current directory, and
 * builds, activates and looks up windows for it. Qt Test runs init before each test function and
 * cleanup after it. The lookups go through the toolkit's own findWindow, so they find a window by
 * the name it was defined with.
 */
#include "toolkit_fixture.h"

#include "fatal_check.h"
#include "registry.h"
#include "state.h"
#include "window.h"

#include <QTimer>

namespace qv::tktest {

void defineMain(const std::function<void()>& controls) {
    tk::DEFINEWINDOW({.name = MAIN, .title = MAIN, .col = 40, .row = 40, .main = true});
    if (controls) {
        controls();
    }
    tk::ENDWINDOW();
}

// The list must not be empty, since its first entry is the window waited for. The timer is set
// before ACTIVATEWINDOW because that call stays in the message loop until something ends it.
void activate(const QStringList& windows) {
    // Not quit(): that first closes every window, and closing the main one ends the program.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    tk::ACTIVATEWINDOW(windows);
    QMainWindow* first = windowNamed(windows.front());
    QVERIFY(first != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(first));
}

QMainWindow* windowNamed(const QString& window) {
    tk::WindowEntry* entry = tk::findWindow(window);
    return entry != nullptr ? entry->window.get() : nullptr;
}

QWidget* controlNamed(const QString& window, const QString& control) {
    tk::WindowEntry* entry = tk::findWindow(window);
    tk::Control* found = entry != nullptr ? entry->findControl(control) : nullptr;
    return found != nullptr ? found->widget : nullptr;
}

ToolkitFixture::ToolkitFixture() = default;
ToolkitFixture::~ToolkitFixture() = default;

void ToolkitFixture::init() {
    testsupport::quietOffscreenNotices();
    dir_ = std::make_unique<testsupport::TemporaryCurrentDir>();
    QVERIFY(dir_->isValid());
    testsupport::startSession();
}

void ToolkitFixture::cleanup() {
    dir_.reset();
    testsupport::endSessionExpectingNothingLeft();
}

} // namespace qv::tktest

/*
 * Brings the whole program up inside the test process and gives tests handles on its windows,
 * controls, keyboard, exit codes and error boxes. Before each test the program's own start-up
 * runs; afterwards the leftovers are collected, the windows torn down, and only then are the
 * leftovers judged. Windows and controls are looked up by object name at each call, so no widget
 * pointer outlives a test. Exit codes and boxes sit in one shared recorder, which the take
 * functions and the teardown empty.
 */
#include "calculator_fixture.h"

#include "app/calculator.h"
#include "gui_test.h"
#include "toolkit/testing.h"

#include <QClipboard>
#include <QTimer>
#include <utility>

namespace qv::guitest {

namespace {

// The handler that was active before the filter. Null also means that the filter is not installed
// yet.
QtMessageHandler testLogHandler = nullptr;

// The offscreen platform says so for every raise, grab and size hint; nothing to see there.
void dropOffscreenNotices(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    testLogHandler(type, context, message);
}

} // namespace

void startCalculator() {
    // Not quit(): that first closes every window, and closing "Form_1" ends the program.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    app::MAIN();
    tk::ToolkitWindow* form = window("Form_1");
    QVERIFY(form != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(form));
}

// The recorder is emptied last, so that nothing which the reset or the pending events add to it
// reaches the next test.
void stopCalculator() {
    tk::testing::reset();
    QCoreApplication::processEvents();
    testsupport::recorded().clear();
}

tk::ToolkitWindow* window(const char* name) {
    // Hidden windows are found too; menus and other top-level widgets drop out at the cast.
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
    // Null for a control of another class as well: box("B1") is null because B1 is a push button.
    return qobject_cast<QLineEdit*>(control("Form_1", name));
}

QLabel* label(const char* windowName, const char* name) {
    return qobject_cast<QLabel*>(control(windowName, name));
}

QPushButton* button(const char* windowName, const char* name) {
    return qobject_cast<QPushButton*>(control(windowName, name));
}

QList<QWidget*> controlsOf(const char* windowName) {
    tk::ToolkitWindow* w = window(windowName);
    return w != nullptr ? w->client()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)
                        : QList<QWidget*>();
}

std::vector<int> takeExitCodes() {
    return std::exchange(testsupport::recorded().exitCodes, {});
}

QStringList takeErrorBoxes() {
    return std::exchange(testsupport::recorded().errorBoxes, {});
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
}

void click(QWidget* widget) {
    // The widget must not be null, since its rectangle is read here to find the centre.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void pasteInto(QWidget* widget, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

void CalculatorFixture::init() {
    // Installed once per process. A second installation would hand back the filter itself as the
    // previous handler, and passing a message on would then recurse without end.
    if (testLogHandler == nullptr) {
        testLogHandler = qInstallMessageHandler(dropOffscreenNotices);
    }
    startCalculator();
}

void CalculatorFixture::cleanup() {
    // Both lists are taken before stopCalculator clears the recorder, and checked after it,
    // because a failing QVERIFY2 returns at once and would skip the teardown.
    const QStringList boxes = takeErrorBoxes();
    const std::vector<int> exits = takeExitCodes();
    stopCalculator();
    QVERIFY2(boxes.isEmpty(),
             qPrintable(QStringLiteral("unexpected error box: ") + boxes.join('|')));
    QVERIFY2(exits.empty(), "the program tried to end unexpectedly");
}

} // namespace qv::guitest

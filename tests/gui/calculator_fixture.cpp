#include "calculator_fixture.h"

#include "app/calculator.h"
#include "app/names.h"
#include "gui_test.h"
#include "toolkit/toolkit.h"

#include <QClipboard>
#include <QTimer>
#include <utility>

namespace qv::guitest {

namespace {

QtMessageHandler testLogHandler = nullptr;
// Owned here, never by a static: it must go while the application object still exists.
tk::Session* session = nullptr;

// The offscreen platform says so for every raise, grab and size hint; nothing to see there.
void dropOffscreenNotices(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"))) {
        return;
    }
    testLogHandler(type, context, message);
}

} // namespace

void startSession() {
    if (session == nullptr) {
        session = new tk::Session;
    }
}

void endSession() {
    delete std::exchange(session, nullptr);
    QCoreApplication::processEvents();
    testsupport::recorded().clear();
}

void startCalculator() {
    startSession();
    // Not quit(): that first closes every window, and closing "Form_1" ends the program.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    app::MAIN();
    QMainWindow* form = window(app::name::FORM_1);
    QVERIFY(form != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(form));
}

QMainWindow* window(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<QMainWindow*>(w);
            found != nullptr && found->objectName() == QLatin1String(name)) {
            return found;
        }
    }
    return nullptr;
}

QWidget* control(const char* windowName, const char* name) {
    QMainWindow* w = window(windowName);
    return w != nullptr ? w->centralWidget()->findChild<QWidget*>(QLatin1String(name),
                                                                  Qt::FindDirectChildrenOnly)
                        : nullptr;
}

QLineEdit* box(const char* name) {
    return qobject_cast<QLineEdit*>(control(app::name::FORM_1, name));
}

QLabel* label(const char* windowName, const char* name) {
    return qobject_cast<QLabel*>(control(windowName, name));
}

QPushButton* button(const char* windowName, const char* name) {
    return qobject_cast<QPushButton*>(control(windowName, name));
}

QList<QWidget*> controlsOf(const char* windowName) {
    QMainWindow* w = window(windowName);
    return w != nullptr
               ? w->centralWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)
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
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void pasteInto(QWidget* widget, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

void CalculatorFixture::init() {
    if (testLogHandler == nullptr) {
        testLogHandler = qInstallMessageHandler(dropOffscreenNotices);
    }
    startCalculator();
}

void CalculatorFixture::cleanup() {
    const QStringList boxes = takeErrorBoxes();
    const std::vector<int> exits = takeExitCodes();
    endSession();
    QVERIFY2(boxes.isEmpty(),
             qPrintable(QStringLiteral("unexpected error box: ") + boxes.join('|')));
    QVERIFY2(exits.empty(), "the program tried to end unexpectedly");
}

} // namespace qv::guitest

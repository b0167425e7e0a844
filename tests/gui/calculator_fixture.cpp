/*
 * Starts the whole calculator inside the test process and finds its widgets by window and object
 * name. init() runs the real start-up before a test function, and cleanup() ends the session after
 * it. The lookups build on one another: control() goes through window(), and box(), label() and
 * button() cast what control() returns, so a null passes through to the caller.
 */
#include "calculator_fixture.h"

#include "app/calculator.h"
#include "app/names.h"
#include "toolkit/toolkit.h"

#include <QClipboard>
#include <QTimer>

namespace qv::guitest {

void startCalculator() {
    startSession();
    // Not quit(): that first closes every window, and closing "Form_1" ends the program.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    // The timer has to be queued before this call, because MAIN stays in its message loop until
    // something ends it.
    app::MAIN();
    QMainWindow* form = window(app::name::FORM_1);
    QVERIFY(form != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(form));
}

QMainWindow* window(const char* name) {
    // topLevelWidgets() lists hidden windows too, so the help and licence windows are found before
    // they are shown.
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
    // Direct children only: a widget nested inside a control is not returned.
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

void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

// Goes through the clipboard and Ctrl+V, so the widget handles a paste and not single typed keys;
// the earlier clipboard text is lost.
void pasteInto(QWidget* widget, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

void CalculatorFixture::init() {
    testsupport::quietOffscreenNotices();
    startCalculator();
}

void CalculatorFixture::cleanup() {
    testsupport::endSessionExpectingNothingLeft();
}

} // namespace qv::guitest

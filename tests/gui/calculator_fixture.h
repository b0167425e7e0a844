#pragma once

// The whole calculator, built through its own start-up, for in-process GUI tests.

#include "app/names.h"
#include "gui_test.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QObject>
#include <QPushButton>
#include <vector>

namespace qv::guitest {

namespace name = app::name;

using testsupport::endSession;
using testsupport::press;
using testsupport::startSession;
using testsupport::takeErrorBoxes;
using testsupport::takeExitCodes;

// In a new session, runs MAIN and returns once "Form_1" is shown and active; the message loop
// that MAIN enters is left again at once, so the test drives the events itself.
void startCalculator();

// Null where no such window exists.
QMainWindow* window(const char* name);
QWidget* control(const char* window, const char* name);
QLineEdit* box(const char* name);
QLabel* label(const char* window, const char* name);
QPushButton* button(const char* window, const char* name);
// Every widget the toolkit registered on a window, in creation order: the children of its
// client area.
QList<QWidget*> controlsOf(const char* window);

void click(QWidget* widget);
void pasteInto(QWidget* widget, const QString& text);

// Builds the calculator before each test function and takes it down after it. A test that
// ended the program or showed an error box takes what it expected; anything left fails.
class CalculatorFixture : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
};

} // namespace qv::guitest

#pragma once

// Bare toolkit windows and controls, built by each test function itself in a fresh session and
// an empty current directory, as Qt's own widget tests build one widget.

#include "gui_test.h"

#include <QMainWindow>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace qv::testsupport {
class TemporaryCurrentDir;
}

namespace qv::tktest {

// The main window every test defines first.
inline const QString MAIN = QStringLiteral("Main");

// Defines the main window with whatever `controls` defines on it, and ends its definition.
void defineMain(const std::function<void()>& controls = {});
// Activates the windows and returns once the first of them is active; the message loop that
// the activation enters is left again at once, so the test drives the events itself.
void activate(const QStringList& windows);

// Null where the session has no such window or control.
QMainWindow* windowNamed(const QString& window);
QWidget* controlNamed(const QString& window, const QString& control);
template <class T> T* controlOf(const QString& window, const QString& control) {
    return qobject_cast<T*>(controlNamed(window, control));
}

// A session and a current directory of its own for each test function. An error box or an end
// of the process that the test did not take fails it.
class ToolkitFixture : public QObject {
    Q_OBJECT
public:
    ToolkitFixture();
    ~ToolkitFixture() override;

private slots:
    void init();
    void cleanup();

private:
    std::unique_ptr<testsupport::TemporaryCurrentDir> dir_;
};

} // namespace qv::tktest

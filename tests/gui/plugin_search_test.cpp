// The plugin search paused while the windows are built is back once the message loop runs, so
// that whatever the desktop loads later is found.

#include "calculator_fixture.h"
#include "gui_test.h"
#include "toolkit/plugin_search.h"

#include <QCoreApplication>

using namespace qv::guitest;

class PluginSearchTest : public QObject {
    Q_OBJECT
private slots:
    void pathsAreBackOnceTheLoopRuns();
};

void PluginSearchTest::pathsAreBackOnceTheLoopRuns() {
    const QStringList paths = QCoreApplication::libraryPaths();
    QVERIFY(!paths.isEmpty());
    qv::tk::pausePluginSearch();
    QVERIFY(QCoreApplication::libraryPaths().isEmpty());
    startCalculator();
    QCOMPARE(QCoreApplication::libraryPaths(), paths);
    stopCalculator();
}

QV_GUI_TEST_MAIN(PluginSearchTest)
#include "plugin_search_test.moc"

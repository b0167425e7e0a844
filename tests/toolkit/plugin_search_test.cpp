// The plugin search paused while the windows are built is back once the message loop runs, so
// that whatever the desktop loads later is found.

#include "plugin_search.h"
#include "toolkit_fixture.h"

#include <QCoreApplication>

using namespace qv::tktest;

class PluginSearchTest : public ToolkitFixture {
    Q_OBJECT
private slots:
    void pathsAreBackOnceTheLoopRuns();
};

void PluginSearchTest::pathsAreBackOnceTheLoopRuns() {
    const QStringList paths = QCoreApplication::libraryPaths();
    QVERIFY(!paths.isEmpty());
    qv::tk::pausePluginSearch();
    QVERIFY(QCoreApplication::libraryPaths().isEmpty());
    defineMain();
    activate({MAIN});
    QCOMPARE(QCoreApplication::libraryPaths(), paths);
}

QV_GUI_TEST_MAIN(PluginSearchTest)
#include "plugin_search_test.moc"

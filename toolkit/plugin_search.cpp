#include "plugin_search.h"

#include <QCoreApplication>
#include <QStringList>

namespace qv::tk {

namespace {

QStringList& pausedPaths() {
    static QStringList paths;
    return paths;
}

} // namespace

// The platform, its theme, the style and the input method are loaded with the application
// object. While the windows are built, nothing else needs a plugin, yet the first icon makes the
// image reader load every image plugin installed before it reads the built-in PNG. Without
// plugin paths the search finds nothing; the paths are back before the message loop starts, so
// accessibility bridges and whatever the desktop loads later are found as before.
void pausePluginSearch() {
    pausedPaths() = QCoreApplication::libraryPaths();
    QCoreApplication::setLibraryPaths({});
}

void resumePluginSearch() {
    if (!pausedPaths().isEmpty()) {
        QCoreApplication::setLibraryPaths(pausedPaths());
        pausedPaths().clear();
    }
}

} // namespace qv::tk

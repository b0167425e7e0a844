#include "toolkit/toolkit.h"

#include <QProcess>

namespace qv::tk {

// The target travels as one argument to the desktop's opener, never through a shell, so no
// character in it can become a command. Started detached: nothing waits, nothing is reaped.
void SHELLEXECUTE(const QString& target) {
    QProcess::startDetached(QStringLiteral("xdg-open"), {target});
}

} // namespace qv::tk

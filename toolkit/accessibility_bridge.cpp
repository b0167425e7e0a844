#include "accessibility_bridge.h"

#include <QAccessible>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtGlobal>

namespace qv::tk {

namespace {

constexpr char addressVariable[] = "DBUS_SESSION_BUS_ADDRESS";

bool sessionBusReachable() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !qEnvironmentVariableIsEmpty(addressVariable) ||
           (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"))) ||
           QFileInfo::exists(QStringLiteral("/usr/bin/dbus-launch")) ||
           !QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty();
}

} // namespace

// The bridge asks D-Bus for the session bus: an address given, the user's bus socket, or a
// launcher that starts a bus for the display. Where there is none of them, D-Bus still forks to
// try the launcher, for nothing. An address nobody listens on makes it give up at once instead;
// it lasts only while the bridge starts, so that programs started later, the link opener among
// them, get the user's environment as it was.
void startAccessibilityBridge() {
    const bool noBus = !sessionBusReachable();
    if (noBus) {
        qputenv(addressVariable, "unix:path=/nonexistent");
    }
    QAccessible::isActive();
    if (noBus) {
        qunsetenv(addressVariable);
    }
}

} // namespace qv::tk

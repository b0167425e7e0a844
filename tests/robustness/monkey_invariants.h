#pragma once

// What no input may change in the running calculator.

#include <QString>
#include <QStringList>

namespace qv::robustness {

// Every control of the help and licence windows: kind, name, text, place and visibility.
QStringList secondaryContents();

// The first invariant that no longer holds, or an empty string: the main window is there, no
// end or error was attempted, the input boxes hold filtered text, the result boxes show
// nothing, "0" or a number other than 0 with two decimals, the secondary windows are as they
// were at the start.
QString brokenInvariant(const QStringList& secondaryAtStart);

} // namespace qv::robustness

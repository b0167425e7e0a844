#pragma once

// How the process ends and how a fatal error is shown. Tests replace both, so that a fatal
// path can be observed without losing the test process.

#include <QString>
#include <functional>

namespace qv::tk {

struct ProcessHooks {
    std::function<void(int code)> endProcess;
    std::function<void(const QString& title, const QString& text)> showError;
};
ProcessHooks& processHooks();

} // namespace qv::tk

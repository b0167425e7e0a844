#pragma once

// How a failure quotes the UTF-16 texts of the numeric core.

#include "number_properties.h"
#include "toolkit/utf16.h"

#include <QString>
#include <string>

namespace qv::robustness {

using tk::fromU16;
using tk::toU16;

inline QString quoted(const std::u16string& text) {
    return QLatin1Char('"') + QString::fromStdString(escaped(text)) + QLatin1Char('"');
}

} // namespace qv::robustness

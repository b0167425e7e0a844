#pragma once

// Between Qt's strings and the UTF-16 texts of the numeric core, and how a failure quotes them.

#include "number_properties.h"

#include <QString>
#include <string>

namespace qv::robustness {

inline std::u16string toU16(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

inline QString fromU16(const std::u16string& text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

inline QString quoted(const std::u16string& text) {
    return QLatin1Char('"') + QString::fromStdString(escaped(text)) + QLatin1Char('"');
}

} // namespace qv::robustness

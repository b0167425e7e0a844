/*
 * Turns a link's target into what the shell opens; only a copy of the first seven characters is
 * lower-cased, so the target keeps its own letters.
 */
#include "app/contact_link.h"

#include <algorithm>
#include <cctype>

namespace qv::app {

std::string shellTarget(std::string_view linkTarget) {
    std::string scheme(linkTarget.substr(0, 7));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme == "http://") {
        return std::string(linkTarget);
    }
    return "mailto:" + std::string(linkTarget);
}

} // namespace qv::app

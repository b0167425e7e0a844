#pragma once

// What a contact link hands to the desktop: decided once, from the link's own target.

#include <string>
#include <string_view>

namespace qv::app {

// A target that starts with "http://" in any letter case is opened as it is; any other is
// taken for an e-mail address.
std::string shellTarget(std::string_view linkTarget);

} // namespace qv::app

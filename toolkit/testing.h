#pragma once

// For test programs only: puts the toolkit back to its start state between test cases.

namespace qv::tk::testing {

void reset();

} // namespace qv::tk::testing

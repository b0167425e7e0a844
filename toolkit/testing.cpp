/*
 * Swaps the shared state for a fresh one, destroying the registered windows.
 */
#include "toolkit/testing.h"

#include "toolkit/state.h"
#include "toolkit/window.h"

namespace qv::tk::testing {

void reset() {
    state() = State{};
}

} // namespace qv::tk::testing

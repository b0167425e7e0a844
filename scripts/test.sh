#!/usr/bin/env bash
# Builds Quorvane with its tests and runs them. With --sanitize, the same tests are built
# with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
# shellcheck source=packages.sh
source "$here/packages.sh"

build="$root/build/test"
sanitize=OFF
if [ "${1:-}" = "--sanitize" ]; then
    build="$root/build/sanitize"
    sanitize=ON
fi

"$here/install-packages.sh" "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE="$sanitize"
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure --timeout 600 -j"$(nproc)"

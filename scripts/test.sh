#!/usr/bin/env bash
# Builds Quorvane with its tests, warnings as errors, and runs them. With --release, the same
# tests are built in the Release configuration that users run; with --sanitize, with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
# shellcheck source=packages.sh
source "$here/packages.sh"

build="$root/build/test"
type=Debug
sanitize=OFF
case "${1:-}" in
"") ;;
--release)
    build="$root/build/test-release"
    type=Release
    ;;
--sanitize)
    build="$root/build/sanitize"
    sanitize=ON
    ;;
*)
    echo "usage: $0 [--release | --sanitize]" >&2
    exit 2
    ;;
esac

"$here/install-packages.sh" "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE="$type" -DQV_SANITIZE="$sanitize" -DQV_WERROR=ON
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure --timeout 600 -j"$(nproc)"

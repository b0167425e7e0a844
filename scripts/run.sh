#!/usr/bin/env bash
# Builds Quorvane and starts it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
# shellcheck source=packages.sh
source "$here/packages.sh"

"$here/install-packages.sh" "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$root/build/release" --target quorvane -j"$(nproc)"
exec "$root/build/release/app/quorvane"

#!/usr/bin/env bash
# Start-up benchmark: Quorvane against xcalc on one Xvfb display under openbox.
#
#   bench/startup.sh [QUORVANE_BINARY] [RUNS]
#
# Prints, for each program, the median time from exec to its window becoming visible and the
# median peak resident memory, then the ratio of the start-up medians. The measuring itself
# is startup_probe.py's; this script provides the display, the window manager and a clean
# environment, so that no desktop theme or Qt setting of the caller changes the figures.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
binary="${1:-$(dirname "$here")/build/release/app/quorvane}"
runs="${2:-15}"

fail() {
    echo "startup.sh: $*" >&2
    exit 1
}

for tool in Xvfb openbox xprop xcalc python3; do
    command -v "$tool" >/dev/null ||
        fail "$tool is missing (Debian packages xvfb, openbox, x11-utils, x11-apps, python3)"
done
[[ -x "$binary" ]] || fail "$binary is not an executable; build it first (scripts/run.sh)"
binary="$(realpath "$binary")"
((runs >= 1)) || fail "RUNS must be at least 1"

workdir="$(mktemp -d)"
xvfb_pid=""
openbox_pid=""
cleanup() {
    [[ -n "$openbox_pid" ]] && kill "$openbox_pid" 2>/dev/null
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$workdir"
}
trap cleanup EXIT

# -displayfd: the server takes a free display number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$workdir/display" \
    >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do
    [[ -s "$workdir/display" ]] && break
    sleep 0.05
done
[[ -s "$workdir/display" ]] || fail "Xvfb reported no display"

mkdir -m 700 "$workdir/runtime"
clean_env=(env -i "PATH=$PATH" "HOME=$workdir" "XDG_RUNTIME_DIR=$workdir/runtime"
    "LANG=C.UTF-8" "DISPLAY=:$(head -n 1 "$workdir/display")")

"${clean_env[@]}" openbox >/dev/null 2>&1 &
openbox_pid=$!
wm_window=""
for _ in $(seq 200); do
    wm_window="$("${clean_env[@]}" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null |
        sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')"
    [[ -n "$wm_window" ]] && break
    sleep 0.05
done
[[ -n "$wm_window" ]] || fail "openbox did not start"

"${clean_env[@]}" python3 "$here/startup_probe.py" --runs "$runs" --wm-window "$wm_window" \
    "$binary" "$(command -v xcalc)"

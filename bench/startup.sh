#!/usr/bin/env bash
# Start-up benchmark: Quorvane against an empty Qt Widgets window of the same size and against
# xcalc, on one Xvfb display under openbox.
#
#   bench/startup.sh [--session-bus] [QUORVANE_BINARY] [RUNS]
#
# Prints, for each program, the median time from exec to its window becoming visible and the
# median peak resident memory, then Quorvane's ratios to the other two. The measuring itself
# is startup_probe.py's; this script builds the empty window (bench/empty_window), provides the
# display, the window manager and a clean environment, so that no desktop theme or Qt setting
# of the caller changes the figures. With --session-bus the programs run inside a D-Bus
# session bus whose accessibility bus is up, as on a desktop; without it no bus is reachable.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
session_bus=false
if [[ "${1:-}" == "--session-bus" ]]; then
    session_bus=true
    shift
fi
binary="${1:-$root/build/release/app/quorvane}"
runs="${2:-21}"

fail() {
    echo "startup.sh: $*" >&2
    exit 1
}

tools=(Xvfb openbox xprop xcalc python3 cmake)
$session_bus && tools+=(dbus-run-session dbus-send)
for tool in "${tools[@]}"; do
    command -v "$tool" >/dev/null ||
        fail "$tool is missing (Debian packages xvfb, openbox, x11-utils, x11-apps, python3," \
            "cmake; dbus and at-spi2-core for --session-bus)"
done
[[ -x "$binary" ]] || fail "$binary is not an executable; build it first (scripts/run.sh)"
binary="$(realpath "$binary")"
((runs >= 1)) || fail "RUNS must be at least 1"

empty_build="$root/build/bench"
cmake -S "$here/empty_window" -B "$empty_build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$empty_build" >/dev/null
empty_window="$empty_build/qt-empty-window"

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

probe=(python3 "$here/startup_probe.py" --runs "$runs" --wm-window "$wm_window"
    "$binary" "$empty_window" "$(command -v xcalc)")
if $session_bus; then
    echo "inside a session bus, its accessibility bus started"
    # Asking the accessibility bus for its address starts it, as a desktop session does. The
    # buses' own complaints (no fd limit for root) go to /dev/null, the probe's to stderr.
    "${clean_env[@]}" dbus-run-session -- bash -c \
        'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
             org.a11y.Bus.GetAddress >/dev/null && exec "$@" 2>&3' probe "${probe[@]}" \
        3>&2 2>/dev/null
else
    echo "no session bus reachable"
    "${clean_env[@]}" "${probe[@]}"
fi

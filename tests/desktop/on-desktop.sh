#!/usr/bin/env bash
# Runs a test program on a desktop of its own: a virtual X server of 1366x768 pixels, the
# smallest screen the program is made for, with a window manager, so that windows get real
# frames and are maximised, placed and decorated by a window manager as on a user's desktop.
# Two window managers whose frames differ: fluxbox (a toolbar along the bottom of the screen,
# thin borders), which takes a window's buttons from the window's own hints as the larger
# desktops do, and openbox (no panel, its own frame), which always offers its own buttons.
# The program reads which one runs from VELMORA_DESKTOP_WM.
# The server takes the first free display; both are stopped when the program ends.
# Usage: on-desktop.sh fluxbox|openbox PROGRAM [ARGUMENTS...]
set -euo pipefail

wm="${1:-}"
case "$wm" in
fluxbox | openbox) shift ;;
*)
    echo "usage: on-desktop.sh fluxbox|openbox PROGRAM [ARGUMENTS...]" >&2
    exit 2
    ;;
esac

for tool in Xvfb "$wm" xprop; do
    if ! command -v "$tool" >/dev/null; then
        echo "on-desktop.sh: $tool is missing (tools/deps.sh installs it)" >&2
        exit 1
    fi
done

scratch="$(mktemp -d)"
server=""
manager=""
stop() {
    [ -n "$manager" ] && kill "$manager" 2>/dev/null && wait "$manager" 2>/dev/null || true
    [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null || true
    rm -rf "$scratch"
}
trap stop EXIT

# The server writes the number of the display it found free into the file.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
server=$!
for _ in $(seq 100); do
    [ -s "$scratch/display" ] && break
    kill -0 "$server" 2>/dev/null || { cat "$scratch/xvfb.log" >&2; exit 1; }
    sleep 0.1
done
[ -s "$scratch/display" ] || { echo "on-desktop.sh: the X server did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$scratch/display")"

# The window manager keeps its settings in the scratch folder, not in the user's; fluxbox sets no
# wallpaper (the wallpaper setter would put up a message window where it finds no image tool).
if [ "$wm" = fluxbox ]; then
    mkdir -p "$scratch/.fluxbox"
    echo "background: none" >"$scratch/.fluxbox/overlay"
    echo "session.styleOverlay: $scratch/.fluxbox/overlay" >"$scratch/.fluxbox/init"
    HOME="$scratch" fluxbox -rc "$scratch/.fluxbox/init" >"$scratch/wm.log" 2>&1 &
else
    HOME="$scratch" XDG_CONFIG_HOME="$scratch/.config" openbox >"$scratch/wm.log" 2>&1 &
fi
manager=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    kill -0 "$manager" 2>/dev/null || { cat "$scratch/wm.log" >&2; exit 1; }
    sleep 0.1
done

export QT_QPA_PLATFORM=xcb VELMORA_DESKTOP_WM="$wm"
"$@"

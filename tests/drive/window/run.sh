#!/usr/bin/env bash
# The title, language, file and options screens in a real window with a real pointer, at 4:3, 16:9 and
# 21:9: for each size a virtual display of exactly that size is started, the game is opened on it and
# played with xdotool (pointer moves and clicks as the X server delivers them), and screenshots of the
# whole display are taken. The question before leaving is asked and answered No, German is picked, the
# music volume moved and the further options looked at; the window is then closed as a window manager's
# close button would, the game started again, and both are looked for.
#
#   tests/drive/window/run.sh BUILD_FOLDER SHOTS_FOLDER [WxH ...]     (default 1320x990 1320x742 1320x566)
#
# The screenshots of each size go to SHOTS_FOLDER/WxH/NN-name.png. Every wait is bounded: a window that
# never opens, a game that does not end when its window is closed, or a script that does not finish fails
# the run with a line saying which, and nothing is left running.
#
# Needs Xvfb, xdotool, ImageMagick's import and a C compiler with the X11 headers.
set -euo pipefail

build=$(cd "$1" && pwd)
shots=$(mkdir -p "$2" && cd "$2" && pwd)
shift 2
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1320x990 1320x742 1320x566)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
export SDL_AUDIODRIVER=dummy
# A display of its own has no session bus. Without an address the video start-up of SDL has the bus
# library launch one, forking the game while its loading threads run; under the sanitizers such a child
# can stop on an allocator lock before it ever runs the launcher, and the game waits on it for good. An
# address that leads nowhere makes the bus simply absent.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
# Under the sanitizers and a busy machine the game takes its time; every pause and limit scales with this.
slow=${BRIMHOLD_WINDOW_SLOW:-1}

# Closing the window the way a window manager does: a WM_DELETE_WINDOW message.
cat > "$work/close.c" <<'EOF'
#include <X11/Xlib.h>
#include <stdlib.h>
int main(int argc, char** argv) {
    if (argc < 2) return 2;
    Display* display = XOpenDisplay(NULL);
    if (!display) return 1;
    XEvent event = {0};
    event.xclient.type = ClientMessage;
    event.xclient.window = (Window)strtoul(argv[1], NULL, 0);
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = XInternAtom(display, "WM_DELETE_WINDOW", False);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
    XCloseDisplay(display);
    return 0;
}
EOF
cc -o "$work/close" "$work/close.c" -lX11

pause() { sleep "$(echo "$1 * $slow" | bc)"; }
scaled() { echo "$1 * $slow / 1" | bc; }
fail() {
    echo "$size: $*" >&2
    exit 1
}
# A driver script on a data folder, in no window, given at most a minute (scaled): one of this folder,
# or one written for this run.
drive() {
    local folder=$1 script=$2
    shift 2
    local status=0 path=$script
    [[ $path = /* ]] || path=$here/$script
    timeout --kill-after=5 "$(scaled 60)" env SDL_VIDEODRIVER=offscreen "$build/brimhold-drive" \
        --data-dir "$folder" "$@" "$path" || status=$?
    [ "$status" -ne 124 ] || fail "$script had not played through after $(scaled 60) s"
    [ "$status" -eq 0 ] || fail "$script failed (exit $status)"
}
# The game in the window, and the window's id once it is shown.
launch() {
    "$build/brimhold" --window "$size" --data-dir "$work/data-$size" &
    game=$!
    window=$(timeout "$(scaled 60)" xdotool search --sync --onlyvisible --name Brimhold | head -1) || true
    [ -n "$window" ] || fail "the game's window did not open within $(scaled 60) s"
}
# The window closed as a window manager closes it, and the game given a while to save and end.
close_window() {
    "$work/close" "$window"
    local waited=0
    while kill -0 "$game" 2>/dev/null; do
        if [ "$waited" -ge "$(scaled 60)" ]; then
            kill -9 "$game" 2>/dev/null || true
            fail "the game was still running $(scaled 60) s after its window was closed"
        fi
        sleep 1
        waited=$((waited + 1))
    done
    local status=0
    wait "$game" || status=$?
    [ "$status" -eq 0 ] || fail "the game ended with $status when its window was closed"
}
at() { grep "^where $1 " "$work/points" | awk '{print $(NF-3), $(NF-2), $(NF-1), $NF}'; }
click() {
    read -r x y _ _ <<< "$(at "$1")"
    [ -n "$x" ] || fail "no point for $1"
    xdotool mousemove "$x" "$y"
    pause 0.3
    xdotool click 1
    pause "${2:-1}"
}
shot() { timeout 30 import -display "$DISPLAY" -window root "$shots/$size/$1.png" || fail "no screenshot $1"; }

# After the run in a window, on the data it left: the language picked there is still the game's, and the
# music slider pulled to a quarter there still stands near it. It reads what only that run writes, so it
# is written here rather than kept among the scripts that play from a data folder of their own.
cat > "$work/check.drive" <<'EOF'
wait-module TITLE_SCREEN 12
expect-text "Txt Language" DE
click "Btn Begin"
wait 0.5
click "File Panel"
wait-module TOWN 20
wait 1
click "Btn Options"
wait 1
expect-slider "Sld Music" 15 35
EOF

for size in "${sizes[@]}"; do
    width=${size%x*}
    height=${size#*x}
    mkdir -p "$shots/$size"
    # Where the controls stand at this size, from the same steps played by the driver.
    drive "$work/points-$size" points.drive --window "$size" > "$work/points"
    drive "$work/data-$size" prepare.drive > /dev/null

    # A free display number, which the server picks and reports itself.
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3> "$work/display" &
    xvfb=$!
    for _ in $(seq 1 "$(scaled 30)"); do
        [ -s "$work/display" ] && break
        sleep 1
    done
    [ -s "$work/display" ] || fail "the virtual display did not start"
    export DISPLAY=":$(head -1 "$work/display")"

    launch
    pause 10
    shot 01-title
    click 'Btn Exit'
    shot 02-exit-question
    click 'Btn No'
    click 'Btn Language'
    shot 03-language
    click 'Btn DE'
    shot 04-language-set
    click 'Btn Ok'
    click 'ui_UIMenuLanguage/Btn Close'
    shot 05-title-de
    click 'Btn Begin'
    shot 06-files
    click 'File Panel' 12
    shot 07-town
    click 'Btn Options'
    shot 08-options
    # The music slider pulled to a quarter of its length.
    read -r x y w _ <<< "$(at 'Sld Music')"
    xdotool mousemove $((x - w / 2 + 4)) "$y" mousedown 1
    pause 0.3
    xdotool mousemove $((x - w / 4)) "$y"
    pause 0.3
    xdotool mouseup 1
    pause 1
    shot 09-options-music
    click 'Btn More'
    shot 10-options-more
    click 'ui_UIMenuOptionsAdvanced/Btn Close'
    click 'ui_UIMenuOptions/Btn Close'
    close_window
    echo "$size: the window closed and the game ended"

    launch
    pause 10
    shot 11-title-again
    click 'Btn Begin'
    shot 12-files-again
    click 'File Panel' 12
    click 'Btn Options'
    shot 13-options-again
    close_window
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null || true

    drive "$work/data-$size" "$work/check.drive" > /dev/null
    echo "$size: German and the music volume survived the restart"
done
echo "screenshots in $shots"

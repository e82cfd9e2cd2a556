#!/usr/bin/env bash
# The title, language, file and options screens in a real window with a real pointer, at 4:3, 16:9 and
# 21:9: for each size a virtual display of exactly that size is started, the game is opened on it and
# played with xdotool (pointer moves and clicks as the X server delivers them), and screenshots of the
# whole display are taken. German is picked and the music volume moved; the window is then closed as a
# window manager's close button would, the game started again, and both are looked for.
#
#   tests/drive/window/run.sh BUILD_FOLDER SHOTS_FOLDER [WxH ...]     (default 1320x990 1320x742 1320x566)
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
# Under the sanitizers and a busy machine the game takes its time; every pause scales with this.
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
at() { grep "^where $1 " "$work/points" | awk '{print $(NF-3), $(NF-2), $(NF-1), $NF}'; }
click() {
    read -r x y _ _ <<< "$(at "$1")"
    [ -n "$x" ] || { echo "$size: no point for $1" >&2; exit 1; }
    xdotool mousemove "$x" "$y"
    pause 0.3
    xdotool click 1
    pause "${2:-1}"
}
shot() { import -display "$DISPLAY" -window root "$shots/$tag-$1.png"; }

display=77
for size in "${sizes[@]}"; do
    tag=$size
    width=${size%x*}
    height=${size#*x}
    # Where the controls stand at this size, from the same steps played by the driver.
    SDL_VIDEODRIVER=offscreen "$build/brimhold-drive" --window "$size" --data-dir "$work/points-$size" \
        "$here/points.drive" > "$work/points"
    SDL_VIDEODRIVER=offscreen "$build/brimhold-drive" --data-dir "$work/data-$size" "$here/prepare.drive" > /dev/null

    Xvfb ":$display" -screen 0 "${width}x${height}x24" -nolisten tcp &
    xvfb=$!
    export DISPLAY=":$display"
    pause 1

    "$build/brimhold" --window "$size" --data-dir "$work/data-$size" &
    game=$!
    window=$(xdotool search --sync --onlyvisible --name Brimhold | head -1)
    pause 10
    shot 1-title
    click 'Btn Language'
    shot 2-language
    click 'Btn DE'
    shot 3-language-set
    click 'Btn Ok'
    click 'ui_UIMenuLanguage/Btn Close'
    shot 4-title-de
    click 'Btn Begin'
    shot 5-files
    click 'File Panel' 12
    shot 6-town
    click 'Btn Options'
    shot 7-options
    # The music slider pulled to a quarter of its length.
    read -r x y w _ <<< "$(at 'Sld Music')"
    xdotool mousemove $((x - w / 2 + 4)) "$y" mousedown 1
    pause 0.3
    xdotool mousemove $((x - w / 4)) "$y"
    pause 0.3
    xdotool mouseup 1
    pause 1
    shot 8-options-music
    click 'ui_UIMenuOptions/Btn Close'
    "$work/close" "$window"
    wait "$game"
    echo "$size: the window closed, the game ended with $?"

    "$build/brimhold" --window "$size" --data-dir "$work/data-$size" &
    game=$!
    window=$(xdotool search --sync --onlyvisible --name Brimhold | head -1)
    pause 10
    shot 9-title-again
    click 'Btn Begin'
    click 'File Panel' 12
    click 'Btn Options'
    shot 10-options-again
    "$work/close" "$window"
    wait "$game"
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null || true

    SDL_VIDEODRIVER=offscreen "$build/brimhold-drive" --data-dir "$work/data-$size" "$here/check.drive" > /dev/null
    echo "$size: German survived the restart"
    display=$((display + 1))
done
echo "screenshots in $shots"

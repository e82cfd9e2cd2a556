#!/usr/bin/env bash
# The sprite scene drawn by the game's engine (`brimhold-bench sprites`) and by LÖVE (main.lua beside this
# script), every frame presented on one display, in PAIRS pairs of runs: in each pair the engine and LÖVE in
# both its contexts (desktop OpenGL and OpenGL ES), one after the other, all pinned to the same core, the
# engine first in odd pairs and last in even ones. Prints each pair's frames and ratio (the engine's frame
# over LÖVE's faster context's), the median of the ratios, and the load before and after. Exits 1 when
# that median is more than LIMIT, 2 when something it needs is missing.
# LÖVE is a tool for measuring only: the game does not need it.
#
#     tools/brimhold-bench/love/run-against-love.sh build/release/tools/brimhold-bench/brimhold-bench [PAIRS] [FRAMES]
#
# PAIRS is 7 and FRAMES 300 unless given; CORE (the core every run is pinned to, by default the last one)
# and LIMIT (1.1) come from the environment. With no DISPLAY it starts a virtual one (Xvfb) of its own.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bench="${1:-}"
pairs="${2:-7}"
frames="${3:-300}"
limit="${LIMIT:-1.1}"
if [ -z "$bench" ] || [ ! -x "$bench" ]; then
  echo "usage: $0 BRIMHOLD_BENCH [PAIRS] [FRAMES]: the bench program to measure is missing" >&2
  exit 2
fi
for tool in love taskset; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed (Debian: apt-get install love util-linux); it is needed for this comparison only" >&2
    exit 2
  fi
done
core="${CORE:-$(($(nproc) - 1))}"
xvfb=""
cleanup() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; }
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "no DISPLAY and no Xvfb to make one (Debian: apt-get install xvfb)" >&2
    exit 2
  fi
  for n in $(seq 90 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=":$n"
    break
  done
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${DISPLAY#:}" ] && break; sleep 0.1; done
fi
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11

pinned() { taskset -c "$core" "$@"; }
engine_run() {
  local out ms
  out="$(pinned "$bench" sprites --visible --frames "$frames" 2>&1)"
  ms="$(printf '%s\n' "$out" | awk '/^  engine frame/ {print $3}')"
  [ -n "$ms" ] || { printf '%s\n' "$out" >&2; echo "the bench printed no engine frame" >&2; exit 2; }
  echo "$ms"
}
love_run() {
  local out ms
  out="$(LOVE_GRAPHICS_USE_OPENGLES=$1 pinned love "$here" --frames "$frames" 2>&1)"
  ms="$(printf '%s\n' "$out" | awk '/presented frame/ {print $3}')"
  [ -n "$ms" ] || { printf '%s\n' "$out" >&2; echo "LÖVE printed no frame" >&2; exit 2; }
  echo "$ms"
}
median() { sort -g | awk '{v[NR]=$1} END {if (NR) print v[int((NR+1)/2)]; else print "nan"}'; }

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg); $pairs pairs of $frames presented frames, pinned to core $core of $(nproc)"
ratios=()
for pair in $(seq "$pairs"); do
  if [ $((pair % 2)) -eq 1 ]; then
    e="$(engine_run)" || exit 2
    g="$(love_run 0)" || exit 2
    s="$(love_run 1)" || exit 2
  else
    s="$(love_run 1)" || exit 2
    g="$(love_run 0)" || exit 2
    e="$(engine_run)" || exit 2
  fi
  best="$(printf '%s\n%s\n' "$g" "$s" | sort -g | head -1)"
  ratio="$(awk -v a="$e" -v b="$best" 'BEGIN {printf "%.3f", a / b}')"
  ratios+=("$ratio")
  echo "pair $pair: engine $e ms, LÖVE $g ms (desktop GL) and $s ms (GLES): engine / LÖVE $ratio  (load $(cut -d' ' -f1 /proc/loadavg))"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
m="$(printf '%s\n' "${ratios[@]}" | median)"
if awk -v r="$m" -v l="$limit" 'BEGIN {exit !(r <= l)}'; then
  echo "engine / LÖVE, median of $pairs pairs: $m  limit $limit  ok"
else
  echo "engine / LÖVE, median of $pairs pairs: $m  limit $limit  MISSED"
  exit 1
fi

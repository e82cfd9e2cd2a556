#!/usr/bin/env bash
# The sprite scene drawn by the game's engine (`brimhold-bench sprites`) and by LÖVE (main.lua beside this
# script), taken in turn ROUNDS times each on one display, every frame presented. Prints each run, the
# medians and the ratio, and exits 1 when the engine's presented frame is more than LIMIT times LÖVE's
# (the faster of its two contexts, desktop OpenGL and OpenGL ES), 2 when something it needs is missing.
# LÖVE is a tool for measuring only: the game does not need it.
#
#     tools/brimhold-bench/love/run-against-love.sh build/release/tools/brimhold-bench/brimhold-bench [ROUNDS] [FRAMES]
#
# With no DISPLAY it starts a virtual one (Xvfb) of its own for the runs.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
bench="${1:-}"
rounds="${2:-5}"
frames="${3:-600}"
limit="${LIMIT:-1.1}"
if [ -z "$bench" ] || [ ! -x "$bench" ]; then
  echo "usage: $0 BRIMHOLD_BENCH [ROUNDS] [FRAMES]: the bench program to measure is missing" >&2
  exit 2
fi
if ! command -v love >/dev/null 2>&1; then
  echo "love is not installed (Debian: apt-get install love); it is needed for this comparison only" >&2
  exit 2
fi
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

median() { sort -g | awk '{v[NR]=$1} END {if (NR) print v[int(NR/2)+1]; else print "nan"}'; }
engine=() gl=() gles=()
for round in $(seq "$rounds"); do
  out="$("$bench" sprites --visible --frames "$frames" 2>&1)"
  ms="$(printf '%s\n' "$out" | awk '/^  engine frame/ {print $3}')"
  [ -n "$ms" ] || { printf '%s\n' "$out" >&2; echo "the bench printed no engine frame" >&2; exit 2; }
  engine+=("$ms")
  for context in gl gles; do
    if [ "$context" = gles ]; then es=1; else es=0; fi
    out="$(LOVE_GRAPHICS_USE_OPENGLES=$es love "$here" --frames "$frames" 2>&1)"
    ms="$(printf '%s\n' "$out" | awk '/presented frame/ {print $3}')"
    [ -n "$ms" ] || { printf '%s\n' "$out" >&2; echo "LÖVE printed no frame" >&2; exit 2; }
    if [ "$context" = gles ]; then gles+=("$ms"); else gl+=("$ms"); fi
  done
  echo "round $round: engine ${engine[-1]} ms, LÖVE desktop GL ${gl[-1]} ms, LÖVE GLES ${gles[-1]} ms"
done
e="$(printf '%s\n' "${engine[@]}" | median)"
g="$(printf '%s\n' "${gl[@]}" | median)"
s="$(printf '%s\n' "${gles[@]}" | median)"
best="$(printf '%s\n%s\n' "$g" "$s" | sort -g | head -1)"
ratio="$(awk -v a="$e" -v b="$best" 'BEGIN {printf "%.3f", a / b}')"
echo "median presented frame: engine $e ms, LÖVE $g ms (desktop GL), $s ms (GLES); $frames frames, $rounds rounds"
if awk -v r="$ratio" -v l="$limit" 'BEGIN {exit !(r <= l)}'; then
  echo "engine / LÖVE $ratio  limit $limit  ok"
else
  echo "engine / LÖVE $ratio  limit $limit  MISSED"
  exit 1
fi

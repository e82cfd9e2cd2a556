#!/usr/bin/env bash
# The save data on a disk of its own, a small mount made for the run: first the disk fills while the
# player is in town (full.drive), then the folder is mounted read-only (read-only.drive), then the game
# starts again with room (after.drive). Between them this script checks what lies on the disk: the save
# data and its backup byte for byte as the last good save left them, no filler and no temporary file.
#
#   tests/drive/storage/run.sh DRIVER RUN_FOLDER
#
# Mounting needs root. Without it the run says so and ends with 77, which the test reports as skipped;
# the injected failures of the save tests still cover the same ground. The mount is always undone.
set -euo pipefail

driver=$1
run=$2
here=$(cd "$(dirname "$0")" && pwd)
data="$run/data"
kept="$run/kept"

if mountpoint -q "$data" 2>/dev/null; then umount "$data"; fi
rm -rf "$run"
mkdir -p "$data" "$kept" "$run/shots"
if [ "$(id -u)" != 0 ] || ! mount -t tmpfs -o size=1m tmpfs "$data" 2>/dev/null; then
    echo "skipped: a small disk of its own for the save data needs mount, and mount needs root"
    exit 77
fi
trap 'umount "$data" 2>/dev/null || umount -l "$data" 2>/dev/null || true' EXIT

fail() {
    echo "storage run: $*" >&2
    exit 1
}
play() {
    echo "== $1"
    "$driver" "$here/$1" --data-dir "$data" --shots "$run/shots/${1%.drive}" --seed 1 || fail "$1 failed"
}
leftovers() {
    find "$data" -maxdepth 1 \( -name '*.writing-*' -o -name 'disk-filler' \) -printf '%f\n'
}

play full.drive
[ -z "$(leftovers)" ] || fail "left on the disk: $(leftovers)"
save=brimhold_2_save_data.dat
[ -s "$data/$save" ] || fail "no save data after the full disk"
cp "$data/$save" "$kept/"
[ ! -e "$data/BACKUP_$save" ] || cp "$data/BACKUP_$save" "$kept/"

mount -o remount,ro "$data"
play read-only.drive
mount -o remount,rw "$data"
cmp -s "$data/$save" "$kept/$save" || fail "the read-only start changed the save data"
if [ -e "$kept/BACKUP_$save" ]; then
    cmp -s "$data/BACKUP_$save" "$kept/BACKUP_$save" || fail "the read-only start changed the backup"
fi
[ -z "$(leftovers)" ] || fail "left on the disk: $(leftovers)"

play after.drive
echo "storage run: the player was told, and the save data was kept"

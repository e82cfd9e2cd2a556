#!/usr/bin/env bash
# The save data on a disk of its own, a small mount made for the run. First an unreadable save data file
# on a full disk (unreadable-full.drive), then the same with room (unreadable-room.drive); then, on an
# emptied disk, the disk fills while the player is in town (full.drive), the folder is mounted read-only
# (read-only.drive), and the game starts again with room (after.drive). Between them this script checks
# what lies on the disk: the save data and its backup byte for byte as the last good save left them, what
# was kept aside whole, no filler and no temporary file.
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

save=brimhold_2_save_data.dat
same() { cmp -s "$1" "$2" || fail "$3"; }

# An unreadable file and a backup that needs room to copy; the disk then filled by this script.
printf 'torn in half' > "$data/$save"
head -c 60000 /dev/urandom > "$data/BACKUP_$save"
cp "$data/$save" "$data/BACKUP_$save" "$kept/"
dd if=/dev/zero of="$data/disk-filler" bs=1k 2>/dev/null || true
play unreadable-full.drive
same "$data/$save" "$kept/$save" "the unreadable file was moved or changed on the full disk"
same "$data/BACKUP_$save" "$kept/BACKUP_$save" "the backup was changed on the full disk"
[ -z "$(find "$data" -name '*.kept*' -o -name '*.unreadable*')" ] || fail "a part kept aside on the full disk"
rm "$data/disk-filler"
play unreadable-room.drive
same "$data/$save.unreadable" "$kept/$save" "the unreadable file was not kept aside whole"
same "$data/BACKUP_$save.kept" "$kept/BACKUP_$save" "the backup was not copied aside whole"
same "$data/BACKUP_$save" "$kept/BACKUP_$save" "the backup was changed"
[ -z "$(leftovers)" ] || fail "left on the disk: $(leftovers)"
find "$data" -mindepth 1 -delete
rm -f "$kept"/*

play full.drive
[ -z "$(leftovers)" ] || fail "left on the disk: $(leftovers)"
[ -s "$data/$save" ] || fail "no save data after the full disk"
cp "$data/$save" "$kept/"
[ ! -e "$data/BACKUP_$save" ] || cp "$data/BACKUP_$save" "$kept/"

mount -o remount,ro "$data"
play read-only.drive
mount -o remount,rw "$data"
same "$data/$save" "$kept/$save" "the read-only start changed the save data"
[ ! -e "$kept/BACKUP_$save" ] || same "$data/BACKUP_$save" "$kept/BACKUP_$save" "the read-only start changed the backup"
[ -z "$(leftovers)" ] || fail "left on the disk: $(leftovers)"

play after.drive
echo "storage run: the player was told, and the save data was kept"

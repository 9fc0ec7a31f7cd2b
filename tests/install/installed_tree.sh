#!/usr/bin/env bash
# `cmake --install` into a temporary prefix puts every file in place and nothing else; the
# installed programs run from there and tell their version; the installed desktop program keeps
# its settings in the user's data folder, not in the programs' folder.
#   installed_tree.sh BUILD_DIR FILE_LIST VERSION
set -uo pipefail
source "$(dirname "$0")/common.sh"
build="$1" list="$2" version="$3"

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
check_file_list "$prefix" "$list"

for program in velmor velmor-cli velmor-radio-sim; do
  check_output "$program $version" "$prefix/bin/$program" --version
done

# The installed command-line tool does its work from the prefix.
"$prefix/bin/velmor-cli" default --product 62B -o "$work/radio.vlm" || fail "velmor-cli default failed"
[ "$(stat -c %s "$work/radio.vlm" 2>/dev/null)" = 13312 ] || fail "velmor-cli default wrote no 13,312-byte image"
# The built-in SV62B image carries a product number of neither product: dump is told which it is.
"$prefix/bin/velmor-cli" dump "$work/radio.vlm" --product 62B >"$work/dump.json" || fail "velmor-cli dump failed"
grep -q '"productType": 5,' "$work/dump.json" || fail "velmor-cli dump printed no product type"

# The first start of the installed desktop program writes Velmor.ini into the user's data folder,
# even when the programs' folder could be written (as root, say), and nothing into the prefix. It
# then says which product it begins with and waits, so it is ended once the file is there.
data_home="$work/data-home"
env -u VELMOR_HOME HOME="$work/home" XDG_DATA_HOME="$data_home" QT_QPA_PLATFORM=offscreen \
  "$prefix/bin/velmor" >"$work/velmor.log" 2>&1 &
velmor_pid=$!
for _ in $(seq 100); do
  [ -f "$data_home/Velmor/Velmor.ini" ] && break
  kill -0 "$velmor_pid" 2>/dev/null || break
  sleep 0.2
done
kill "$velmor_pid" 2>/dev/null
wait "$velmor_pid" 2>/dev/null
[ -f "$data_home/Velmor/Velmor.ini" ] || fail "no Velmor.ini in the data folder: $(cat "$work/velmor.log")"
check_file_list "$prefix" "$list"

# An install without the desktop program (-DVELMOR_BUILD_GUI=OFF) has no desktop entry: its
# command-line tool still keeps the backups of an upload in the user's data folder, even when the
# programs' folder could be written, and nothing beside itself.
rm "$prefix/share/applications/org.velmor.Velmor.desktop"
"$prefix/bin/velmor-cli" default --product 62A -o "$work/radio-62a.vlm" || fail "velmor-cli default failed"
"$prefix/bin/velmor-radio-sim" --image "$work/radio-62a.vlm" --in-clone-mode --time-limit-s 30 >"$work/sim.txt" 2>/dev/null &
sim_pid=$!
for _ in $(seq 50); do
  [ -s "$work/sim.txt" ] && break
  sleep 0.1
done
cli_data_home="$work/cli-data-home"
env -u VELMOR_HOME HOME="$work/home" XDG_DATA_HOME="$cli_data_home" \
  "$prefix/bin/velmor-cli" upload --port "$(head -n 1 "$work/sim.txt")" -o "$work/copy.vlm" >"$work/upload.log" 2>&1 ||
  fail "velmor-cli upload failed: $(cat "$work/upload.log")"
kill "$sim_pid" 2>/dev/null
wait "$sim_pid" 2>/dev/null
compgen -G "$cli_data_home/Velmor/backups/*_upload.vlm" >/dev/null ||
  fail "no backup of the upload in the data folder: $(cat "$work/upload.log")"
[ "$(ls -A "$prefix/bin")" = "$(printf '%s\n' velmor velmor-cli velmor-radio-sim)" ] ||
  fail "the programs' folder holds more than the programs: $(ls -A "$prefix/bin")"

finish

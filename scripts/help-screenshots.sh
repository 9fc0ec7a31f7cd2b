#!/usr/bin/env bash
# Takes the pictures of the help pages (resources/help/images) from the program itself: runs it
# on a virtual X display with a window manager, beside a simulated radio, walks to each page with
# the keyboard and captures the window, scaled down to an 8-bit palette to keep the files small.
#   scripts/help-screenshots.sh [BUILD_DIR]        (default: build)
# Needs Xvfb, openbox, xdotool, ImageMagick and unshare (Debian: xvfb openbox xdotool imagemagick
# util-linux), and user namespaces (on by default in Debian 12).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
out="$root/resources/help/images"

for tool in Xvfb openbox xdotool import convert unshare; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install xvfb openbox xdotool imagemagick util-linux)" >&2; exit 1; }
done

# A fixed folder, so that the paths the pictures show are the same at every run.
work=/tmp/velmor-help-shots
rm -rf "$work"
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

display=90
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=":$display"
Xvfb "$DISPLAY" -screen 0 1280x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
sleep 1
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)

# The settings shown: the SV62A defaults with the EXP group switched on (bit 3 of byte 0x34
# cleared), so that the EXP channels have pages too.
"$build/cli/velmor-cli" default --product 62A -o "$work/home/default62A.vlm"
printf '\x07' | dd of="$work/home/default62A.vlm" bs=1 seek=$((0x34)) conv=notrunc status=none

# The radio: it answers after being "switched off and on" six seconds after the program's last
# probe, so the Upload window asks for that meanwhile.
"$build/tools/velmor-radio-sim" --image "$work/home/default62A.vlm" --power-cycle-ms 6000 --baud 9600 \
  --time-limit-s 90 >"$work/sim.txt" 2>"$work/sim.log" &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/sim.txt" ] && break; sleep 0.1; done
terminal="$(head -n 1 "$work/sim.txt")"
cable=/dev/serial/by-id/usb-KTU-42_USB_Serial-if00-port0
cat >"$work/home/Velmor.ini" <<INI
[Initialize]
COM_PORT=33
BAUDRATE=9600
[PortMap]
COM33=$cable
INI

# The program sees the simulator's pseudo-terminal where a plugged-in cable would be, at
# /dev/ttyUSB0 with its by-id name, so that the pictures show the paths a user sees. That /dev is
# its own: a user and mount namespace lays a copy of the real one over it, with the cable added,
# and nothing changes outside.
mkdir "$work/dev"
(cd "$work" && VELMOR_HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
  unshare --user --map-root-user --mount --propagation private sh -c '
  set -e
  real="$1/dev"
  mount --rbind /dev "$real"
  mount -t tmpfs -o mode=755 tmpfs /dev
  for entry in "$real"/* "$real"/.[!.]*; do
    [ -e "$entry" ] || [ -L "$entry" ] || continue
    name="${entry##*/}"
    if [ -L "$entry" ]; then cp -P "$entry" "/dev/$name"
    elif [ -d "$entry" ]; then mkdir "/dev/$name" && mount --rbind "$entry" "/dev/$name"
    else : >"/dev/$name" && mount --bind "$entry" "/dev/$name"; fi
  done
  mkdir -p "${3%/*}"
  ln -s ../../ttyUSB0 "$3"
  : >/dev/ttyUSB0
  mount --bind "$real/${2#/dev/}" /dev/ttyUSB0
  exec "$4"' sh "$work" "$terminal" "$cable" "$build/app/velmor" >"$work/velmor.log" 2>&1) &
pids+=($!)

window_of() {  # title pattern: the id of the first window whose title matches
  local id=""
  for _ in $(seq 100); do
    id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)" && [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || { echo "no window named '$1'" >&2; exit 1; }
  echo "$id"
}

main="$(window_of 'Velmor for SV62A')"
sleep 1

# Keys go to the window that has the focus, as the user's would.
keys() { xdotool key --delay 60 "$@"; sleep 0.8; }

# shot NAME WINDOW [HEIGHT]: the main window (its top HEIGHT pixels when given) at three
# quarters of its size, in 64 colours.
shot() {
  local crop=()
  [ -n "${3:-}" ] && crop=(-crop "x$3+0+0" +repage)
  import -window "$2" "$work/raw.png"
  convert "$work/raw.png" "${crop[@]}" -resize 75% -dither None -colors 64 -strip \
    -define png:exclude-chunks=date,time "PNG8:$out/$1.png"
  echo "$out/$1.png"
}

# dialog_shot NAME WINDOW: a dialog at its own size, whose small text would not bear scaling.
dialog_shot() {
  import -window "$2" "$work/raw.png"
  convert "$work/raw.png" -dither None -colors 64 -strip \
    -define png:exclude-chunks=date,time "PNG8:$out/$1.png"
  echo "$out/$1.png"
}

mkdir -p "$out"
xdotool windowactivate --sync "$main"
# The tree holds the focus at start: General, then its three pages.
keys Home
shot main-window "$main"
keys Right Down
shot group-setup "$main" 330
keys Down
shot common-setup "$main" 220
keys Down
shot atis-setup "$main" 240
# Programmable Channel, its USA list, and channel 16 (the 21st channel of the USA group).
keys Down Right Down
shot channel-grid "$main"
keys Right $(printf 'Down %.0s' $(seq 21))
shot channel "$main" 260
# The USA branch closed again (Left goes up to USA, then closes it), the last item of the tree
# is EXP Channel; Weather, the last of Programmable Channel, stands above it.
keys Left Left End Up
shot weather "$main" 350
keys End Right Down
shot exp-channel "$main" 260

# File > Configure with the cable's port chosen.
keys alt+f c
config="$(window_of '^Configuration$')"
sleep 0.5
dialog_shot configuration "$config"
keys Escape
sleep 0.5

# Radio > Upload, while the window asks to switch the radio off and on.
keys alt+r u
upload="$(window_of '^Upload$')"
sleep 4
dialog_shot upload "$upload"

# Radio > Set Radio Identity..., once the upload has ended and its message is closed.
sleep 20
window_of '^Velmor$' >/dev/null
keys Return
keys alt+r i
identity="$(window_of '^Set Radio Identity$')"
sleep 0.5
dialog_shot radio-identity "$identity"

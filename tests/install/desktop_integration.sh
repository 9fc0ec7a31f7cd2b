#!/usr/bin/env bash
# The installed desktop entry, AppStream data and file type validate with the desktop's own tools
# and point at each other: the entry opens a file with the program and names the file type and an
# installed icon; the file type database built from the installed package knows *.vlm.
#   desktop_integration.sh BUILD_DIR APP_ID
set -uo pipefail
source "$(dirname "$0")/common.sh"
build="$1" app_id="$2"

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
share="$prefix/share"
entry="$share/applications/$app_id.desktop"
metainfo="$share/metainfo/$app_id.metainfo.xml"

desktop-file-validate "$entry" >"$work/desktop.log" 2>&1 || fail "desktop-file-validate: $(cat "$work/desktop.log")"
[ -s "$work/desktop.log" ] && fail "desktop-file-validate: $(cat "$work/desktop.log")"
appstreamcli validate --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  fail "appstreamcli validate: $(cat "$work/appstream.log")"

value() {  # key: its value in the desktop entry
  sed -n "s/^$1=//p" "$entry"
}
[ "$(value Exec)" = "velmor %f" ] || fail "Exec is '$(value Exec)'"
[ "$(value MimeType)" = "application/x-velmor;" ] || fail "MimeType is '$(value MimeType)'"
icon="$(value Icon)"
[ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon for Icon=$icon"
[ -f "$share/icons/hicolor/48x48/apps/$icon.png" ] || fail "no 48x48 icon for Icon=$icon"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the AppStream data does not launch $app_id.desktop"
grep -q "<mediatype>application/x-velmor</mediatype>" "$metainfo" || fail "the AppStream data lacks the file type"

# The file type database of the installed tree, as the package's trigger builds it on a system.
XDG_DATA_DIRS="$share" update-mime-database "$share/mime" >"$work/mime.log" 2>&1 || fail "update-mime-database: $(cat "$work/mime.log")"
[ -s "$work/mime.log" ] && fail "update-mime-database complained: $(cat "$work/mime.log")"
grep -qx '50:application/x-velmor:\*\.vlm' "$share/mime/globs2" || fail "*.vlm is not application/x-velmor"
grep -qx 'application/x-velmor:application-x-velmor' "$share/mime/icons" || fail "the file type has no icon"
[ -f "$share/icons/hicolor/scalable/mimetypes/application-x-velmor.svg" ] || fail "the file type's icon is missing"

finish

#!/usr/bin/env bash
# `cpack -G DEB` makes a package that holds exactly the installed tree under /usr, depends on the
# Qt 6 runtime libraries, the Qt platform plugins and the fonts but on nothing from the build, and
# whose programs run from the unpacked tree.
#   debian_package.sh BUILD_DIR FILE_LIST VERSION
set -uo pipefail
source "$(dirname "$0")/common.sh"
build="$1" list="$2" version="$3"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
package="$(ls "$work"/package/velmor_*.deb 2>/dev/null | head -n 1)"
[ -n "$package" ] || { cat "$work/cpack.log"; echo "FAIL: no package made" >&2; exit 1; }

[ "$(dpkg-deb -f "$package" Package)" = velmor ] || fail "the package is not named velmor"
[ "$(dpkg-deb -f "$package" Version)" = "$version" ] || fail "the package's version is not $version"
[ "$(dpkg-deb -f "$package" Architecture)" = "$(dpkg --print-architecture)" ] || fail "wrong architecture"

depends="$(dpkg-deb -f "$package" Depends)"
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins qt6-translations-l10n \
  fonts-liberation libc6 libstdc\\+\\+6; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
grep -qE -- '-dev( |,|$)|gtest|gmock|clang|cmake' <<<"$depends" && fail "Depends names a build package: $depends"

root="$work/root"
dpkg -x "$package" "$root" || fail "dpkg -x failed"
check_file_list "$root/usr" "$list"
[ -z "$(find "$root" -maxdepth 1 -mindepth 1 ! -name usr)" ] || fail "the package puts files outside /usr"
for program in velmor velmor-cli velmor-radio-sim; do
  check_output "$program $version" "$root/usr/bin/$program" --version
  readelf -S "$root/usr/bin/$program" | grep -qE '\.debug_info|\.symtab' && fail "$program is not stripped"
done

finish

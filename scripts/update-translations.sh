#!/usr/bin/env bash
# Brings translations/velmor_xx.ts up to date with the texts of the desktop program's sources:
# new texts arrive unfinished, texts gone from the sources leave. Run it after changing a text.
#   scripts/update-translations.sh [TS_FILE...]   (default: every translations/velmor_xx.ts)
# Window-free code marks its shown texts with VELMOR_TEXT("Context", "text"); the program
# translates them where it shows them.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
lupdate="$(command -v lupdate6 || command -v /usr/lib/qt6/bin/lupdate || command -v lupdate)"

# The folders whose texts the desktop program shows; cli/ and tools/ print English only.
folders=(app controls report Common sheet files serial Inc)

if [ $# -gt 0 ]; then
  ts_files=("$@")
else
  ts_files=("$root"/translations/velmor_*.ts)
fi

cd "$root"
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h \
  -tr-function-alias QT_TRANSLATE_NOOP+=VELMOR_TEXT \
  "${folders[@]}" -ts "${ts_files[@]}"

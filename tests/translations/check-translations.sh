#!/usr/bin/env bash
# Checks the committed translations/velmor_xx.ts files.
#   check-translations.sh current LUPDATE   every text of the sources is in every .ts file
#   check-translations.sh finished LRELEASE every text of every .ts file is translated
set -euo pipefail
mode="$1"
tool="$2"
root="$(cd "$(dirname "$0")/../.." && pwd)"
shown=10  # texts named per language on failure

# "context<TAB>source" per message, the XML escapes left as they are.
messages() {
  awk 'BEGIN { RS = "</message>" }
       { if (match($0, /<name>[^<]*<\/name>/)) context = substr($0, RSTART + 6, RLENGTH - 13)
         if (match($0, /<source>[^<]*<\/source>/)) {
           text = substr($0, RSTART + 8, RLENGTH - 17); gsub(/\n/, "\\n", text)
           print context "\t" text } }' "$1" | sort -u
}

unfinished() {
  awk 'BEGIN { RS = "</message>" }
       /type="unfinished"/ && match($0, /<source>[^<]*<\/source>/) {
         text = substr($0, RSTART + 8, RLENGTH - 17); gsub(/\n/, "\\n", text); print "  " text }' "$1"
}

status=0
case "$mode" in
  current)
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
    cp "$root"/translations/velmor_*.ts "$work"/
    PATH="$(dirname "$tool"):$PATH" "$root/scripts/update-translations.sh" "$work"/velmor_*.ts
    for updated in "$work"/velmor_*.ts; do
      committed="$root/translations/$(basename "$updated")"
      missing="$(comm -13 <(messages "$committed") <(messages "$updated"))"
      if [ -n "$missing" ]; then
        echo "$(basename "$committed") lacks texts of the sources (run scripts/update-translations.sh):"
        echo "$missing" | head -n "$shown"
        status=1
      fi
      stale="$(comm -23 <(messages "$committed") <(messages "$updated"))"
      if [ -n "$stale" ]; then
        echo "$(basename "$committed") holds texts the sources lost (run scripts/update-translations.sh):"
        echo "$stale" | head -n "$shown"
        status=1
      fi
    done
    ;;
  finished)
    for ts in "$root"/translations/velmor_*.ts; do
      count="$(unfinished "$ts" | wc -l)"
      if [ "$count" -gt 0 ]; then
        language="$(sed -n 's/.*language="\([^"]*\)".*/\1/p' "$ts" | head -n 1)"
        echo "$language: $count texts untranslated in $(basename "$ts"), the first ones:"
        unfinished "$ts" | head -n "$shown"
        status=1
      fi
      "$tool" -silent "$ts" -qm /dev/null >/dev/null || status=1
    done
    ;;
esac
exit "$status"

#!/usr/bin/env bash
# A program's --help, --version and manual page tell the same facts: the same version, the same
# options (and for velmor-cli the same command lines), every option --help mentions is in the
# page, and the page formats without a warning.
#   help_and_man.sh PROGRAM MAN_PAGE VERSION
set -uo pipefail
source "$(dirname "$0")/common.sh"
program="$1" page="$2" version="$3"
name="$(basename "$program")"

check_output "$name $version" "$program" --version
grep -q "^\.TH .* \"Velmor $version\"" "$page" || fail "the page's header does not carry version $version"
groff -man -ww -z "$page" >"$work/groff.log" 2>&1
[ -s "$work/groff.log" ] && fail "groff warns about the page: $(cat "$work/groff.log")"

"$program" --help >"$work/help.txt" 2>&1 || fail "$name --help ended with status $?"
# Wide lines and no hyphenation, so that nothing is broken apart.
groff -man -Tascii -P-cbou -rLL=250n -rHY=0 "$page" 2>/dev/null | tr -s ' ' >"$work/page.txt"
groff -man -Tascii -P-cbou -rLL=250n -rHY=0 "$page" 2>/dev/null >"$work/page-indented.txt"

options_in() {  # text on standard input: the option words and VELMOR_ variables in it, one a line
  grep -oE '(^|[][ (|,])(--?[A-Za-z][A-Za-z0-9-]*|VELMOR_[A-Z_]+)' | sed 's/^[][ (|,]//' | LC_ALL=C sort -u
}
section() {  # heading: the lines of that section of the formatted page
  awk -v heading="$1" '/^[A-Z]/ { inside = ($0 == heading) ; next } inside' "$work/page-indented.txt"
}

# Every option and variable --help mentions appears in the page.
while IFS= read -r option; do
  grep -qE -- "(^|[^A-Za-z0-9-])$option([^A-Za-z0-9-]|\$)" "$work/page.txt" || fail "the page does not mention $option"
done < <(options_in <"$work/help.txt")

# The options --help describes (each line that starts with them) are the options the page describes
# (its tags; a short tag shares its line with the text, two blanks or more apart).
help_options="$(grep -E '^  -' "$work/help.txt" | sed -E 's/^ +//; s/  +.*$//' | options_in)"
page_options="$(section OPTIONS | grep -E '^ {7}-' | sed -E 's/^ +//; s/  +.*$//' | options_in)"
[ "$help_options" = "$page_options" ] ||
  fail "--help describes [$(echo $help_options)], the page [$(echo $page_options)]"

# The command lines --help lists are the page's commands.
help_commands="$(grep -E "^  $name " "$work/help.txt" | tr -s ' ' | sed 's/^ //' | LC_ALL=C sort)"
page_commands="$(section COMMANDS | grep -E "^ {7}$name " | tr -s ' ' | sed 's/^ //' | LC_ALL=C sort)"
[ "$help_commands" = "$page_commands" ] ||
  fail "the command lines differ (< --help, > page):"$'\n'"$(diff <(echo "$help_commands") <(echo "$page_commands"))"

finish

# Shared by the install tests: a private temporary folder and plain failure reports.

work="$(mktemp -d "${TMPDIR:-/tmp}/velmor-install-test-XXXXXX")"
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Ends the test: its exit status says whether anything failed.
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
  fi
  echo "all checks passed"
}

# The files below a folder, one relative path a line, sorted.
files_below() {
  (cd "$1" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
}

# Compares the files below a folder with a list; prints what is missing or more.
check_file_list() {  # folder list-file
  local differences
  differences="$(diff <(LC_ALL=C sort "$2") <(files_below "$1"))" ||
    fail "the installed files differ from $2 (< missing, > not expected):"$'\n'"$differences"
}

# Runs a program and compares what it prints with the expected text.
check_output() {  # expected command...
  local expected="$1" actual
  shift
  actual="$("$@" 2>&1)" || fail "$* ended with status $?"
  [ "$actual" = "$expected" ] || fail "$* printed '$actual', expected '$expected'"
}

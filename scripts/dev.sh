#!/usr/bin/env bash
# Builds Velmor and starts it (run), or builds it and runs every test (test).
#   scripts/dev.sh run [program arguments]
#   scripts/dev.sh test
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"

configure_and_build() {  # build-dir, extra cmake arguments...
  local dir="$1"; shift
  cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

# Every C++ file follows .clang-format.
check_format() {
  (cd "$root" && git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror)
}

"$root/scripts/install-deps.sh"

case "${1:-}" in
  run)
    shift
    configure_and_build "$root/build"
    exec "$root/build/app/velmor" "$@"
    ;;
  test)
    export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
    check_format
    configure_and_build "$root/build" -DVELMOR_WERROR=ON
    (cd "$root/build" && ctest --output-on-failure -j "$jobs")
    # The window-free code once more, built by clang, under AddressSanitizer and UBSan.
    CXX=clang++ configure_and_build "$root/build-clang-sanitize" -DVELMOR_WERROR=ON -DVELMOR_BUILD_GUI=OFF \
      -DVELMOR_SANITIZE=ON -DVELMOR_BUILD_BENCHMARKS=OFF
    (cd "$root/build-clang-sanitize" && ctest --output-on-failure -j "$jobs" -LE slow)
    ;;
  *)
    echo "usage: $0 run [arguments] | test" >&2
    exit 2
    ;;
esac

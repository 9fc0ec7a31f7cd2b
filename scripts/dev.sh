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

"$root/scripts/install-deps.sh"

case "${1:-}" in
  run)
    shift
    configure_and_build "$root/build"
    exec "$root/build/app/velmor" "$@"
    ;;
  test)
    export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
    configure_and_build "$root/build"
    (cd "$root/build" && ctest --output-on-failure -j "$jobs")
    # The window-free code once more under AddressSanitizer and UBSan.
    configure_and_build "$root/build-sanitize" -DVELMOR_BUILD_GUI=OFF -DVELMOR_SANITIZE=ON \
      -DVELMOR_BUILD_BENCHMARKS=OFF
    (cd "$root/build-sanitize" && ctest --output-on-failure -j "$jobs" -LE slow)
    ;;
  *)
    echo "usage: $0 run [arguments] | test" >&2
    exit 2
    ;;
esac

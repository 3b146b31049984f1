#!/usr/bin/env bash
# Builds, tests and starts TARVEN on Debian or Ubuntu, installing what is missing.
#   ./build.sh run     build and start the program
#   ./build.sh test    build and run the whole test suite
#   ./build.sh asan    the same under AddressSanitizer and UndefinedBehaviorSanitizer
#   ./build.sh bench   build and run the benchmarks
#   ./build.sh package build the program alone (no test tools) in build-package/ and make
#                      its Debian package there
# TARVEN_CMAKE_ARGS passes further options to CMake (for example -DTARVEN_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")"

# What the program needs to build (libxlsxwriter-dev writes the list's Excel
# workbooks, coinor-libcbc-dev solves the cutting plans); the tests and benchmarks need more (the tests read the workbooks
# back with python3-openpyxl and the printed list with pdftotext from
# poppler-utils), the package needs dpkg-shlibdeps.
program_packages=(g++ cmake make pkg-config qt6-base-dev qt6-svg-dev qt6-translations-l10n
                  libxlsxwriter-dev coinor-libcbc-dev)
packages=("${program_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
          python3-openpyxl poppler-utils)
package_packages=("${program_packages[@]}" dpkg-dev)

# install_missing PACKAGE...
install_missing() {
    command -v dpkg-query >/dev/null || return 0
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null; then
            sudo=(sudo)
        else
            echo "Missing packages: ${missing[*]}" >&2
            echo "Install them as root: apt-get install ${missing[*]}" >&2
            exit 1
        fi
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

# configure DIR [cmake options...]
configure() {
    local dir=$1
    shift
    # shellcheck disable=SC2086
    cmake -S . -B "$dir" "$@" ${TARVEN_CMAKE_ARGS:-}
    cmake --build "$dir" -j "$jobs"
}

case "${1:-}" in
run)
    install_missing "${packages[@]}"
    configure build
    exec build/bin/tarven
    ;;
test)
    install_missing "${packages[@]}"
    configure build
    ctest --test-dir build --output-on-failure -j "$jobs"
    ;;
asan)
    install_missing "${packages[@]}"
    configure build-asan -DCMAKE_BUILD_TYPE=Debug -DTARVEN_SANITIZE=ON
    ASAN_OPTIONS=abort_on_error=0:halt_on_error=1:detect_leaks=1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
        ctest --test-dir build-asan --output-on-failure -j "$jobs"
    ;;
bench)
    install_missing "${packages[@]}"
    configure build -DCMAKE_BUILD_TYPE=Release
    for b in build/bin/bench_*; do
        [ -x "$b" ] && "$b"
    done
    ;;
package)
    install_missing "${package_packages[@]}"
    configure build-package -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DTARVEN_BUILD_BENCHMARKS=OFF
    rm -f build-package/tarven_*.deb
    (cd build-package && cpack -G DEB)
    echo "Package: $(ls build-package/tarven_*.deb)"
    ;;
*)
    echo "usage: $0 run | test | asan | bench | package" >&2
    exit 2
    ;;
esac

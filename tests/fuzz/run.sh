#!/usr/bin/env bash
# Builds the fuzz targets with Clang, ASan and UBSan into build-fuzz/ and runs
# each for a bounded time; fails on any finding (a crash, a sanitizer report, a
# broken property, a hang or a leak).
#   tests/fuzz/run.sh [SECONDS [RUNS]]
# SECONDS (60 by default) and RUNS (1000000 by default; -1 for no limit) bound
# each target, whichever comes first. The corpus each run finds is kept in
# build-fuzz/corpus/ for the next; findings go to build-fuzz/findings/.
# TARVEN_CMAKE_ARGS passes further options to CMake.
set -euo pipefail
cd "$(dirname "$0")/../.."

seconds=${1:-60}
runs=${2:-1000000}
build="build-fuzz"
jobs=$(nproc 2>/dev/null || echo 2)

command -v clang++ >/dev/null || {
    echo "clang++ is missing: apt-get install clang libclang-rt-14-dev" >&2
    exit 1
}

# shellcheck disable=SC2086
cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DTARVEN_FUZZ=ON -DTARVEN_SANITIZE=ON \
    -DTARVEN_BUILD_BENCHMARKS=OFF ${TARVEN_CMAKE_ARGS:-} >/dev/null
cmake --build "$build" -j "$jobs" --target fuzz_line_list fuzz_number_text fuzz_mass \
    fuzz_bill_file >/dev/null

targets=(line_list number_text mass bill_file)
seeds=$build/seeds
rm -rf "$seeds"
for target in "${targets[@]}"; do
    mkdir -p "$seeds/$target" "$build/corpus/$target"
done
mkdir -p "$build"/findings

# Line lists: every shipped data file and test fixture, and files of MaxLines
# and MaxLines + 1 lines.
find data/DATA tests/data/fixtures -type f -exec cp --backup=numbered -t "$seeds/line_list" {} +
printf 'x\r%.0s' $(seq 32767) >"$seeds/line_list/longest"
printf '\r%.0s' $(seq 32768) >"$seeds/line_list/one_line_too_many"

# Number texts: every distinct line of the shipped data, the texts of the
# number tests, and the largest double's bytes.
{
    find data/DATA -type f -exec cat {} + | tr '\r' '\n'
    grep -oh 'u"[^"]*"' tests/calc/number_text_test.cpp tests/calc/normalised_number_text_test.cpp |
        sed 's/^u"//; s/"$//'
} | sort -u | awk -v dir="$seeds/number_text" '{ f = dir "/" NR; printf "%s", $0 > f; close(f) }'
printf '\xff\xff\xff\xff\xff\xff\xef\x7f' >"$seeds/number_text/largest_double"

# CalculateMass: the family digit, the separator, then the texts in the order of
# Input (size, unit mass, thickness, length, width, sheet length, area,
# count): the first sizes of every shipped names and mass file.
pairs() { # family names-file mass-file template
    local family=$1 template=$4 n=0
    paste -d '\t' <(tr -d '\r' <"$2" | sed -n 1,5p) <(tr -d '\r' <"$3" | sed -n 1,5p) |
        while IFS=$'\t' read -r name mass; do
            n=$((n + 1))
            # shellcheck disable=SC2059
            printf "$template" "$name" "$mass" >"$seeds/mass/$family-$(basename "$(dirname "$2")")-$(basename "$2")-$n"
        done
}
for dir in data/DATA/01FASON/KAT*/; do
    pairs 1 "$dir/prof_N.txt" "$dir/prof_M.txt" '1,\n%s\n%s\n\n6\n\n\n\n2'
done
for names in data/DATA/06ARM/*.txt; do
    if [ -f "${names%.txt}_mass.txt" ]; then
        pairs 4 "$names" "${names%.txt}_mass.txt" '4,\n%s\n%s\n\n11.7\n\n\n\n10'
    fi
done
for kind in pros romb chich; do
    pairs 3 "data/DATA/05RIF/List_$kind.txt" "data/DATA/05RIF/List_${kind}_mass.txt" \
        '3,\n%s\n%s\n\n\n1500\n6000\n\n1'
done
pairs 5 data/DATA/04PROF/Nprof.txt data/DATA/04PROF/prof_mass.txt '5.\n%s\n%s\n\n\n\n\n12.5\n3'
tr -d '\r' <data/DATA/03PL/PlList.txt | sed -n 1,5p | while read -r thickness; do
    printf '2,\n\n\n%s\n\n1250\n2500\n\n4' "$thickness" >"$seeds/mass/2-$thickness"
done

# Bills: the good lines of the bill's file tests, one file of them all with
# and without its byte order mark and CRs, and one file per item.
literals() { # the C++ string literals of file $2 after the line holding $1, up to "};" or a ";
    awk -v from="$1" '
        index($0, from) { on = 1 }
        on && /^ *"/ {
            s = $0; sub(/^ *"/, "", s)
            if (s ~ /"[,;]$/) {
                last = substr(s, length(s)); sub(/"[,;]$/, "", s)
                print record s; record = ""
                if (last == ";") exit
            } else { sub(/"$/, "", s); record = record s }
        }
        on && /^};/ { exit }' "$2"
}
header=$(literals 'std::string_view Header =' tests/bill/file_header.h)
mapfile -t items < <(literals 'GoodLines{' tests/bill/bill_file_test.cpp)
[ -n "$header" ] && [ ${#items[@]} -gt 0 ] || {
    echo "no bill header in tests/bill/file_header.h or lines in tests/bill/bill_file_test.cpp for the seeds" >&2
    exit 1
}
{
    printf '\xef\xbb\xbf%s\r\n' "$header"
    printf '%s\r\n' "${items[@]}"
} >"$seeds/bill_file/all"
tr -d '\r' <"$seeds/bill_file/all" | tail -c +4 >"$seeds/bill_file/all_lf_no_bom"
for i in "${!items[@]}"; do
    printf '\xef\xbb\xbf%s\r\n%s\r\n' "$header" "${items[$i]}" >"$seeds/bill_file/item-$i"
done

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1
# The line-list target writes every input to a file: in memory where it can.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm

# fuzz TARGET: one bounded run, its output in build-fuzz/fuzz_TARGET.log; the
# target's dictionary, tests/fuzz/TARGET.dict, where it has one.
fuzz() {
    local target=$1 max_len=4096 dict=()
    # A line list needs 32,768 line ends to pass the line limit.
    [ "$target" = line_list ] && max_len=65536
    [ -f "tests/fuzz/$target.dict" ] && dict=(-dict="tests/fuzz/$target.dict")
    "$build/bin/fuzz_$target" "${dict[@]}" -max_total_time="$seconds" -runs="$runs" -max_len="$max_len" \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/findings/$target-" \
        "$build/corpus/$target" "$seeds/$target" >"$build/fuzz_$target.log" 2>&1
}

# The four run side by side, each on one core.
pids=()
for target in "${targets[@]}"; do
    fuzz "$target" &
    pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    log=$build/fuzz_$target.log
    if wait "${pids[$i]}"; then
        executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        echo "fuzz_$target: ${executions:-?} executions, no finding"
    else
        echo "fuzz_$target: FINDING (log $log, input in $build/findings/)" >&2
        tail -n 40 "$log" >&2
        failed=1
    fi
done
exit "$failed"

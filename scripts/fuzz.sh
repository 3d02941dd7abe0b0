#!/usr/bin/env bash
# Fuzzes every reader with libFuzzer, one target after another, for MINUTES each (default 10):
#   scripts/fuzz.sh [MINUTES] [TARGET...]
# Targets: rawtext seq c json petmate image editor_load clipboard_cells clipboard_image clipboard_text (the
# clipboard's address list, clipboard_addresses, needs Qt's widgets and is only replayed). Each starts from its corpus in
# tests/fuzz/corpus/TARGET; inputs that reach new code are merged back there, and an input that fails
# (crash, leak, time-out over 10 s, more than 512 MB) is written there as failed-* and replayed by
# scripts/test.sh from then on. The statistics of each run are in build-fuzz/TARGET.log.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
minutes="${1:-10}"
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(rawtext seq c json petmate image editor_load clipboard_cells clipboard_image clipboard_text)
"$root/scripts/install_deps.sh"

build="$root/build-fuzz"
cmake -S "$root" -B "$build" -G Ninja ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER} -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-14 \
      -DCMAKE_CXX_COMPILER=clang++-14 -DTEGREL_FUZZ=ON -DTEGREL_GUI=OFF -DTEGREL_BENCH=OFF >/dev/null
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

export LSAN_OPTIONS="suppressions=$root/tests/lsan_suppressions.txt"
# A smaller quarantine than AddressSanitizer's 256 MB, so that -rss_limit_mb measures the readers.
export ASAN_OPTIONS="quarantine_size_mb=64"
status=0
for target in "${targets[@]}"; do
    corpus="$root/tests/fuzz/corpus/$target"
    grown="$build/corpus/$target"
    mkdir -p "$grown"
    # Text files beyond a few KB only repeat what shorter ones reach; images need room for their pixels.
    length=4096
    [ "$target" = image ] || [ "$target" = clipboard_image ] && length=20000
    echo "== $target: $minutes min"
    "$build/tests/fuzz_$target" "$grown" "$corpus" -max_total_time=$((minutes * 60)) -rss_limit_mb=512 -timeout=10 \
        -max_len=$length -print_final_stats=1 -artifact_prefix="$corpus/failed-" >"$build/$target.log" 2>&1 || status=1
    grep -E "^#[0-9]+.*DONE|^stat::|ERROR|SUMMARY" "$build/$target.log" || true
    # Keep only what reaches code the kept corpus does not; edges alone, not how often they run, keep
    # the corpus small.
    "$build/tests/fuzz_$target" -merge=1 -use_counters=0 -max_len=$length "$corpus" "$grown" >>"$build/$target.log" 2>&1 || status=1
done
exit $status

#!/usr/bin/env bash
# The layering checks catch what they are for: on copies (nothing is ever planted in the tree), each passes
# on the floor of src/ as it is, and fails, naming the place, once an upward include, an upward call in the
# table or an upward call in an object file is planted in c64/.
#
# The copies hold c64/ and the folders below it in the layer table, and formats/, whose code the planted call
# reaches; the objects are those of the same folders in BUILD_DIR, linked, not copied.
# Usage: planted_violations.sh SOURCE_ROOT BUILD_DIR [C++ COMPILER]
set -uo pipefail
root="${1:?usage: planted_violations.sh SOURCE_ROOT BUILD_DIR [CXX]}"
build="${2:?usage: planted_violations.sh SOURCE_ROOT BUILD_DIR [CXX]}"
cxx="${3:-c++}"
root="$(cd "$root" && pwd)" && build="$(cd "$build" && pwd)" || exit 1
checks="$(cd "$(dirname "$0")" && pwd)"
source "$checks/layer_table.sh"
readLayerTable "$root/src/README.md"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}

# The folders copied: c64/ and every row below it, and formats/.
folders=(formats)
below=0
for folder in "${layerOrder[@]}"; do
    [ "$folder" = c64 ] && below=1
    [ "$below" -eq 1 ] && folders+=("$folder")
done
[ "$below" -eq 1 ] || { echo "FAIL: the layer table has no c64/ row"; exit 1; }
copy="$work/root"
mkdir -p "$copy/src"
cp "$root/src/README.md" "$copy/src/"
for folder in "${folders[@]}"; do
    [ -d "$root/src/$folder" ] && cp -r "$root/src/$folder" "$copy/src/"
done
objects="$work/build/src/CMakeFiles"
linked=0
while IFS= read -r -d '' object; do
    relative="${object#"$build/src/CMakeFiles/"}"  # <target>.dir/<folder>/<file>.o
    folder="${relative#*.dir/}"
    folder="${folder%%/*}"
    [[ " ${folders[*]} " == *" $folder "* ]] || continue
    mkdir -p "$objects/$(dirname "$relative")"
    ln -s "$object" "$objects/$relative"
    linked=$((linked + 1))
done < <(find "$build/src/CMakeFiles" -path '*.dir/*' -name '*.o' -print0 2>/dev/null)
[ "$linked" -gt 0 ] || { echo "FAIL: no object file of ${folders[*]} under $build/src/CMakeFiles (build first)"; exit 1; }

# run NAME EXPECTED_STATUS CHECK ARGS...: the check's output in $output; a wrong status fails with that output.
run() {
    local name="$1" expected="$2" status
    shift 2
    output=$(bash "$@" 2>&1)
    status=$?
    if { [ "$expected" -eq 0 ] && [ "$status" -ne 0 ]; } || { [ "$expected" -ne 0 ] && [ "$status" -eq 0 ]; }; then
        fail "$name: $(basename "$1") exited with $status:"
        sed 's/^/    /' <<<"$output"
        return 1
    fi
}
# expectLine NAME TEXT...: the last run printed a line holding each TEXT.
expectLine() {
    local name="$1" lines="$output" text
    shift
    for text in "$@"; do lines=$(grep -F -- "$text" <<<"$lines"); done
    [ -n "$lines" ] && return
    fail "$name: no line holding '$*' in:"
    sed 's/^/    /' <<<"$output"
}

# Clean copies pass.
run "includes, clean" 0 "$checks/check_includes.sh" "$copy"
run "calls, clean" 0 "$checks/check_calls.sh" "$copy" "$work/build"

# An upward include.
target=$(find "$copy/src/c64" -maxdepth 1 -name '*.cpp' | sort | head -n 1)
cp "$target" "$work/kept.cpp"
echo '#include "convert/conversion.h"' >>"$target"
line=$(wc -l <"$target")
run "upward include" 1 "$checks/check_includes.sh" "$copy" &&
    expectLine "upward include" "src/c64/$(basename "$target"):$line includes convert/, which c64/ may not call"
cp "$work/kept.cpp" "$target"

# An upward call in the table: c64/ naming formats/, a row above it.
cp "$copy/src/README.md" "$work/kept.md"
sed -i '/^| `c64\/` |/s/| `platform\/`/| `formats\/`, `platform\/`/' "$copy/src/README.md"
if cmp -s "$copy/src/README.md" "$work/kept.md"; then
    fail "upward call in the table: c64/'s row no longer ends in | \`platform/\`; plant it another way"
else
    run "upward call in the table" 1 "$checks/check_includes.sh" "$copy" &&
        expectLine "upward call in the table" "c64/ calls formats/, which is not below it"
fi
cp "$work/kept.md" "$copy/src/README.md"

# An upward call: a c64/ object calling formats/' inputTooLarge (formats/input_limits.h), declared by hand
# with its real signature so the symbols match.
cat >"$copy/src/c64/planted_call.cpp" <<'EOF'
#include <cstdint>
#include <string>
std::string inputTooLarge(int64_t size, int64_t limit);
std::string plantedCall() { return inputTooLarge(2, 1); }
EOF
mkdir -p "$objects/tegrel_c64.dir/c64"
if "$cxx" -std=c++20 -c "$copy/src/c64/planted_call.cpp" -o "$objects/tegrel_c64.dir/c64/planted_call.cpp.o"; then
    run "upward call" 1 "$checks/check_calls.sh" "$copy" "$work/build" &&
        expectLine "upward call" "src/c64/planted_call.cpp calls inputTooLarge" "(long, long) of formats/, which c64/ may not call"
else
    fail "upward call: $cxx cannot compile the planted call"
fi

[ "$failures" -eq 0 ] && echo "each check fails on its planted violation and passes without it"
exit $((failures > 0))

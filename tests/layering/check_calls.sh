#!/usr/bin/env bash
# Every object file built from src/ takes symbols only from its own folder and from the folders its row of the
# layer table in src/README.md names (tests/layering/layer_table.sh reads it): the calls themselves, as the
# linker sees them, inline code from a header included anywhere too.
#
# Each object under BUILD_DIR/src/CMakeFiles/<target>.dir/<folder>/<file>.cpp.o belongs to <folder>; objects
# whose source is no longer in src/ (left from an earlier build), older objects of a source built again by another
# target, and generated code are left out. A symbol
# belongs to the folder of every object that defines it globally and strongly (nm: T D B R G S); weak and
# inline definitions (W V u) define nothing here, and a symbol no object of src/ defines (the system, Qt, the
# standard library) is no call between folders.
# Usage: check_calls.sh SOURCE_ROOT BUILD_DIR
set -uo pipefail
root="${1:?usage: check_calls.sh SOURCE_ROOT BUILD_DIR}"
build="${2:?usage: check_calls.sh SOURCE_ROOT BUILD_DIR}"
src="$root/src"
source "$(dirname "$0")/layer_table.sh"
readLayerTable "$src/README.md"
failures=0
for message in "${tableErrors[@]}"; do
    echo "FAIL: src/README.md: $message"
    failures=$((failures + 1))
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# object path, folder, source path (relative to src/), one per line.
: >"$work/objects"
objectRoot="$build/src/CMakeFiles"
while IFS= read -r -d '' object; do
    relative="${object#"$objectRoot"/*.dir/}"
    source="${relative%.o}"
    folder="${source%%/*}"
    [ "$folder" = "$source" ] && continue
    [ -f "$src/$source" ] || continue
    [ -n "${layerRank[$folder]+set}" ] || continue
    printf '%s\t%s\t%s\t%s\n' "$(stat -c %Y "$object")" "$object" "$folder" "$source" >>"$work/objects"
done < <(find "$objectRoot" -path '*.dir/*' -name '*.o' -print0 2>/dev/null | sort -z)
# A source built by a target that a later build renamed or merged leaves its old object: keep the newest.
sort -t$'\t' -k4,4 -k1,1nr "$work/objects" | awk -F'\t' '!seen[$4]++ { print $2 "\t" $3 "\t" $4 }' >"$work/newest"
mv "$work/newest" "$work/objects"
if [ ! -s "$work/objects" ]; then
    echo "FAIL: no object file built from src/ under $objectRoot (build first)"
    exit 1
fi
for folder in "${layerOrder[@]}"; do printf '%s\t%s\n' "$folder" "${layerCalls[$folder]}"; done >"$work/calls"
cut -f1 "$work/objects" | tr '\n' '\0' | xargs -0 nm -A -P >"$work/symbols" 2>"$work/nm_errors" || {
    echo "FAIL: nm cannot read the object files:"
    head -n 5 "$work/nm_errors"
    exit 1
}

# One line per object and symbol it takes from a folder it may not call: source, symbol, defining folder,
# calling folder. c++filt demangles the symbol.
awk -F'\t' -v objects="$work/objects" -v calls="$work/calls" '
    BEGIN {
        while ((getline line < objects) > 0) {
            split(line, part, "\t")
            folderOf[part[1]] = part[2]
            sourceOf[part[1]] = part[3]
        }
        while ((getline line < calls) > 0) {
            split(line, part, "\t")
            allowed[part[1]] = " " part[1] " " part[2] " "
        }
        FS = " "
    }
    {
        # "object: symbol type [value size]"
        colon = index($0, ": ")
        object = substr($0, 1, colon - 1)
        split(substr($0, colon + 2), field, " ")
        symbol = field[1]
        type = field[2]
        if (type ~ /^[TDBRGS]$/) {
            folder = folderOf[object]
            if (index(" " definers[symbol] " ", " " folder " ") == 0)
                definers[symbol] = definers[symbol] (definers[symbol] == "" ? "" : " ") folder
        } else if (type == "U") {
            uses[++count] = object
            used[count] = symbol
        }
    }
    END {
        for (i = 1; i <= count; ++i) {
            symbol = used[i]
            if (!(symbol in definers)) continue
            folder = folderOf[uses[i]]
            n = split(definers[symbol], from, " ")
            ok = 0
            for (j = 1; j <= n; ++j)
                if (index(allowed[folder], " " from[j] " ")) ok = 1
            if (!ok) printf "src/%s\t%s\t%s\t%s\n", sourceOf[uses[i]], symbol, from[1], folder
        }
    }
' "$work/symbols" | sort -u >"$work/violations"

while IFS=$'\t' read -r source symbol from folder; do
    echo "FAIL: $source calls $symbol of $from/, which $folder/ may not call"
    failures=$((failures + 1))
done < <(c++filt <"$work/violations")

objectCount=$(wc -l <"$work/objects")
if [ "$failures" -eq 0 ]; then
    echo "every call keeps to the layers ($objectCount object files)"
else
    echo "$failures calls break the layer table ($objectCount object files)"
fi
exit $((failures > 0))

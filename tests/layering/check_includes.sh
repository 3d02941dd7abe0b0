#!/usr/bin/env bash
# Every folder of src/ includes only its own headers and those of the folders its row of the layer table in
# src/README.md names (tests/layering/layer_table.sh reads it); the table itself keeps every call downward
# and has a row for every folder; only the Qt layer's qt_* files include Qt.
# Usage: check_includes.sh SOURCE_ROOT
set -uo pipefail
root="${1:?usage: check_includes.sh SOURCE_ROOT}"
src="$root/src"
source "$(dirname "$0")/layer_table.sh"
readLayerTable "$src/README.md"
failures=0
fail() {
    echo "FAIL: $1"
    failures=$((failures + 1))
}
for message in "${tableErrors[@]}"; do fail "src/README.md: $message"; done

for folder in "$src"/*/; do
    layer=$(basename "$folder")
    if [ -z "${layerRank[$layer]+set}" ]; then
        fail "src/$layer/ has no row in the layer table of src/README.md"
        continue
    fi
    # Every header and source of the folder, its subfolders too: file:line:text of each quoted include.
    while IFS=: read -r file line text; do
        [[ "$text" =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\"([A-Za-z0-9_]+)/ ]] || continue
        target="${BASH_REMATCH[1]}"
        mayCall "$layer" "$target" ||
            fail "src/${file#"$src"/}:$line includes $target/, which $layer/ may not call"
    done < <(find "$folder" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
             xargs -0 -r grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"')
done

# Only the Qt layer's own files include Qt.
while IFS= read -r file; do
    case "$(basename "$file")" in qt_*) ;; *) fail "src/${file#"$src"/} includes Qt" ;; esac
done < <(grep -rlE '#include <(Q[A-Za-z]+|Qt[A-Za-z]+/)' "$src" --include=*.h --include=*.cpp)

[ "$failures" -eq 0 ] && echo "every include keeps to the layers"
exit $((failures > 0))

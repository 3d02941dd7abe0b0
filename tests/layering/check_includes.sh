#!/usr/bin/env bash
# Every folder of src/ includes only its own headers and those of the folders below it in the layer table.
# Usage: check_includes.sh SOURCE_FOLDER
set -uo pipefail
src="$1/src"
declare -A allowed=(
    [file_system]="file_system"
    [platform]="platform file_system"
    [c64]="c64 platform"
    [imaging]="imaging c64 platform"
    [formats]="formats imaging c64 platform file_system"
    [convert]="convert formats imaging c64 platform file_system"
    [model]="model view file app c64 platform file_system"
    [view]="model view file app c64 platform file_system"
    [file]="model view file app convert formats c64 platform file_system"
    [app]="model view file app formats c64 platform file_system"
)
failures=0
for folder in "$src"/*/; do
    layer=$(basename "$folder")
    if [ -z "${allowed[$layer]+set}" ]; then
        echo "FAIL: src/$layer is not in the layer table of this check"
        failures=$((failures + 1))
        continue
    fi
    while IFS=: read -r file line include; do
        target=$(sed -n 's/.*#include "\([a-z0-9_]*\)\/.*/\1/p' <<<"$include")
        [ -z "$target" ] && continue
        if ! grep -qw "$target" <<<"${allowed[$layer]}"; then
            echo "FAIL: ${file#"$1"/}:$line includes $target/, which $layer/ may not call"
            failures=$((failures + 1))
        fi
    done < <(grep -n '#include "' "$folder"*.h "$folder"*.cpp 2>/dev/null)
done
# Only the Qt layer's own files include Qt.
while IFS= read -r file; do
    case "$(basename "$file")" in qt_*) ;; *) echo "FAIL: ${file#"$1"/} includes Qt"; failures=$((failures + 1)) ;; esac
done < <(grep -rlE '#include <(Q[A-Za-z]+|Qt[A-Za-z]+/)' "$src" --include=*.h --include=*.cpp)
[ "$failures" -eq 0 ] && echo "every include keeps to the layers"
exit $((failures > 0))

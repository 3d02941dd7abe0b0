#!/usr/bin/env bash
# The converter holds none of the editor's state: no picture being edited, no editing state, no glyph set.
# Usage: check_converter_symbols.sh TEGREL_CONVERT_BINARY
set -uo pipefail
symbols=$(nm -C --defined-only "$1") || { echo "FAIL: nm cannot read $1"; exit 1; }
failures=0
# Variables (data or bss) and the editor's procedures that would bring that state with them.
for name in screen editor GlyphSet Palette TitleText lastDirectory; do
    if grep -Eq " [BbDdGgSs] ${name}(\[abi:cxx11\])?$" <<<"$symbols"; then
        echo "FAIL: $1 holds the editor's '$name'"
        failures=$((failures + 1))
    fi
done
for name in renderScreenView loadScreenFile plotCell buildGlyphSet; do
    if grep -q " ${name}(" <<<"$symbols"; then
        echo "FAIL: $1 holds the editor's $name"
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] && echo "tegrel-convert holds none of the editor's state"
exit $((failures > 0))

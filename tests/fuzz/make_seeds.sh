#!/usr/bin/env bash
# Writes the seed corpus of every fuzz target into tests/fuzz/corpus/ from pictures the converter writes
# and small files of each format as the format tests build them. Run once; the corpus is kept in the
# repository, grown by scripts/fuzz.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
convert="${1:-$root/build/src/tegrel-convert}"
corpus="$root/tests/fuzz/corpus"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Three pictures: every code and colour in turn, a blank one, one of random bytes.
python3 - "$work" <<'PY'
import os, random, sys
work = sys.argv[1]
random.seed(24)
pictures = {
    "ramp": bytes((i * 7 + 3) & 255 for i in range(2000)) + bytes([6]),
    "blank": bytes([32]) * 1000 + bytes([14]) * 1000 + bytes([6]),
    "noise": bytes(random.randrange(256) for _ in range(2001)),
}
for name, data in pictures.items():
    open(os.path.join(work, name + ".rawtext"), "wb").write(data)
PY
for name in ramp blank noise; do
    cp "$work/$name.rawtext" "$corpus/rawtext/$name"
    cp "$work/$name.rawtext" "$corpus/editor_load/$name"
    for format in seq c json png; do
        "$convert" --charset lower "$work/$name.rawtext" "$work/$name.$format" >/dev/null 2>&1 || true
    done
    cp "$work/$name.seq" "$corpus/seq/$name"
    cp "$work/$name.c" "$corpus/c/$name"
    cp "$work/$name.json" "$corpus/json/$name"
    cp "$work/$name.png" "$corpus/image/$name.png"
done
"$convert" --with-border "$work/ramp.rawtext" "$work/framed.png"
cp "$work/framed.png" "$corpus/image/framed.png"
printf '\x0e\x93\x12\x1c"quoted\x9d\x94x\x0d\x0d\x11\x11\x13' > "$corpus/seq/codes"
printf 'unsigned char frame0000[]={\n0,1,\n2,3,\n4,5\n};\n/* two frames */\nunsigned char frame0001[2+2]={0x0e,6,1,2};\n// META: 1 1 VIC20 lower\n' \
    > "$corpus/c/small"
printf '%s' '{"version": 1, "framebufs": [{"width": 2, "height": 1, "backgroundColor": 6, "borderColor": 14, "charset": "lower", "screencodes": [1, 2], "colors": [3, 4]}]}' \
    > "$corpus/json/small"
# A project file: rows of cells, some short.
printf '%s' '{"version": 2, "screens": [0], "framebufs": [{"width": 40, "height": 25, "backgroundColor": 0, "borderColor": 3, "charset": "upper", "name": "screen_001", "framebuf": [[{"code": 1, "color": 2}, {"code": 160, "color": 15}], [], [{"code": 3, "color": 4}]]}], "customFonts": {}}' \
    > "$corpus/petmate/project"
cp "$corpus/json/ramp" "$corpus/petmate/ramp"
for file in "$corpus"/rawtext/*; do head -c 1999 "$file" > "$corpus/editor_load/short"; done

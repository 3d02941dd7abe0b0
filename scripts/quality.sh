#!/usr/bin/env bash
# How close image conversions look to their photographs: every colour photograph of python3-skimage's data
# folder is fitted to 320 x 200, converted under both metrics, and each rendering is compared with the fitted
# photograph by butteraugli (lower is closer). Prints a Markdown table and the median ratio
# perceptual / rgb (goal: at most 0.7). Not part of the tests: it takes a minute or two.
# Usage: scripts/quality.sh [BUILD_DIR]     (default build/; tegrel-convert is built there if missing)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"

missing=()
for package in butteraugli python3-skimage; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
    echo "Installing: ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi
if [ ! -x "$build/src/tegrel-convert" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build" --target tegrel-convert >/dev/null
fi
convert="$build/src/tegrel-convert"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Each photograph fitted as the converter fits any image: scaled to fit 320 x 200 with its aspect ratio kept,
# centred on black. The converter then reads the fitted image as it is, pixel for pixel.
/usr/bin/python3 - "$work" <<'PYTHON'  # Debian's interpreter, which python3-skimage serves
import os, sys
import numpy as np
import skimage
from skimage import io, transform

work = sys.argv[1]
folder = os.path.join(os.path.dirname(skimage.__file__), "data")
photographs = ["astronaut.png", "chelsea.png", "coffee.png", "motorcycle_left.png", "rocket.jpg", "retina.jpg",
               "hubble_deep_field.jpg", "ihc.png"]
for name in photographs:
    path = os.path.join(folder, name)
    if not os.path.exists(path):
        continue
    image = io.imread(path)
    if image.ndim != 3:
        continue
    image = image[:, :, :3]
    height, width = image.shape[:2]
    scale = min(320 / width, 200 / height)
    fitted_width, fitted_height = max(1, round(width * scale)), max(1, round(height * scale))
    small = transform.resize(image, (fitted_height, fitted_width), anti_aliasing=True, preserve_range=True)
    framed = np.zeros((200, 320, 3), dtype=np.uint8)
    top, left = (200 - fitted_height) // 2, (320 - fitted_width) // 2
    framed[top:top + fitted_height, left:left + fitted_width] = np.clip(np.round(small), 0, 255).astype(np.uint8)
    io.imsave(os.path.join(work, os.path.splitext(name)[0] + ".png"), framed, check_contrast=False)
PYTHON

distance() { butteraugli "$1" "$2" | awk 'NR == 1 { print $1 }'; }

echo "| photograph | rgb | perceptual | perceptual / rgb |"
echo "|---|---|---|---|"
ratios=()
for fitted in "$work"/*.png; do
    name="$(basename "$fitted" .png)"
    for metric in rgb perceptual; do
        "$convert" --metric "$metric" "$fitted" "$work/$name.$metric.rawtext" 2>/dev/null
        "$convert" "$work/$name.$metric.rawtext" "$work/$name.$metric.shown.png"
    done
    rgb="$(distance "$fitted" "$work/$name.rgb.shown.png")"
    perceptual="$(distance "$fitted" "$work/$name.perceptual.shown.png")"
    ratio="$(awk -v p="$perceptual" -v r="$rgb" 'BEGIN { printf "%.2f", p / r }')"
    ratios+=("$ratio")
    printf '| %s | %.2f | %.2f | %s |\n' "$name" "$rgb" "$perceptual" "$ratio"
done
median="$(printf '%s\n' "${ratios[@]}" | sort -g | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }')"
echo
echo "median perceptual / rgb: $median (goal: at most 0.7)"
awk -v m="$median" 'BEGIN { exit !(m <= 0.7) }'

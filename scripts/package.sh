#!/usr/bin/env bash
# Builds the Debian package tegrel_<version>_<arch>.deb with CPack into dist/ and prints where it is.
# With --check it then runs lintian on it, installs it with apt-get, checks what a desktop gets,
# removes it again and checks that every installed file is gone (needs root or sudo).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
check=0
case "${1:-}" in
    "") ;;
    --check) check=1 ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac
if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
export DEBIAN_FRONTEND=noninteractive

"$root/scripts/install_deps.sh"
build="$root/build-package"
dist="$root/dist"
# Debian's compiler and linker flags with every hardening feature, as a Debian build would pass them,
# and stripping as Debian strips.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTEGREL_BENCH=OFF \
      -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
      -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON \
      -DCMAKE_STRIP="$root/packaging/debian/strip.sh" >/dev/null
cmake --build "$build" --target tegrel_packaged_files
rm -rf "$dist"
cpack --config "$build/CPackConfig.cmake" -B "$dist" >/dev/null
rm -rf "$dist/_CPack_Packages"
deb=$(ls "$dist"/tegrel_*.deb)
echo "Package: $deb"
[ "$check" -eq 1 ] || exit 0

failures=0
step() { printf '\n== %s\n' "$*"; }
result() {  # result OK|FAIL text
    echo "-> $1: $2"
    [ "$1" = OK ] || failures=$((failures + 1))
}
ensurePackage() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed" && return
    echo "(installing $1 for this check)"
    "${sudo[@]}" apt-get install -y -qq "$1" >/dev/null
}

step "Control data"
dpkg-deb --field "$deb"
dpkg-deb --contents "$deb"

step "lintian $(basename "$deb")"
ensurePackage lintian
if lintian --info --display-info "$deb"; then result OK "lintian reports no error"; else result FAIL "lintian reports errors"; fi

step "apt-get install $deb"
if "${sudo[@]}" apt-get install -y -qq "$deb"; then result OK "installed"; else result FAIL "apt-get install"; exit 1; fi
installed=$(dpkg -L tegrel | while read -r path; do [ -d "$path" ] || echo "$path"; done)
printf '%s\n' "$installed"

step "Programs on the PATH"
for program in tegrel $(printf '%s\n' "$installed" | grep -q '^/usr/bin/tegrel-convert$' && echo tegrel-convert); do
    if command -v "$program" >/dev/null; then result OK "$program is $(command -v "$program")"; else result FAIL "$program is not on the PATH"; fi
done
if command -v tegrel-convert >/dev/null; then
    version=$(tegrel-convert --version) && [ "$version" = "tegrel-convert $(dpkg-deb --field "$deb" Version)" ] \
        && result OK "tegrel-convert --version: $version" || result FAIL "tegrel-convert --version"
fi
libraries=$(ldd /usr/bin/tegrel | grep -c 'not found' || true)
[ "$libraries" -eq 0 ] && result OK "every library of tegrel is found" || result FAIL "tegrel misses $libraries libraries"

step "Desktop entry and icons"
app=io.github.tegrel.Tegrel
if desktop-file-validate /usr/share/applications/$app.desktop; then result OK "desktop-file-validate /usr/share/applications/$app.desktop"; else result FAIL "desktop-file-validate"; fi
for size in 16x16 24x24 32x32 48x48 64x64 128x128 256x256 scalable; do
    file=$(ls /usr/share/icons/hicolor/$size/apps/$app.* 2>/dev/null || true)
    [ -n "$file" ] && result OK "icon $file" || result FAIL "no $size icon"
done
grep -q "application/x-tegrel-rawtext=.*$app.desktop" /usr/share/applications/mimeinfo.cache \
    && result OK "the desktop database lists $app.desktop for the picture type" \
    || result FAIL "mimeinfo.cache does not list $app.desktop"

step "File type (xdg-mime)"
ensurePackage xdg-utils
picture=$(mktemp -d)/pic.rawtext
head -c 2001 /dev/zero > "$picture"
type=$(xdg-mime query filetype "$picture")
[ "$type" = application/x-tegrel-rawtext ] && result OK "xdg-mime query filetype pic.rawtext: $type" \
    || result FAIL "xdg-mime query filetype pic.rawtext: '$type'"
default=$(xdg-mime query default application/x-tegrel-rawtext)
[ "$default" = $app.desktop ] && result OK "xdg-mime query default application/x-tegrel-rawtext: $default" \
    || result FAIL "xdg-mime query default application/x-tegrel-rawtext: '$default'"
rm -rf "$(dirname "$picture")"

if command -v tegrel-convert >/dev/null; then
    step "Thumbnailer"
    thumbnailer=/usr/share/thumbnailers/$app.thumbnailer
    if [ -f "$thumbnailer" ]; then result OK "$thumbnailer"; else result FAIL "no $thumbnailer"; fi
    folder=$(mktemp -d)
    head -c 2001 /dev/zero > "$folder/pic.rawtext"
    command=$(sed -n 's/^Exec=//p' "$thumbnailer" 2>/dev/null)
    command=${command//%s/128} command=${command//%i/$folder/pic.rawtext} command=${command//%o/$folder/thumb.png}
    size=$(eval "$command" && identify -format '%m %w %h' "$folder/thumb.png" 2>/dev/null || true)
    [ "$size" = "PNG 128 80" ] && result OK "its command gives a 128 x 80 PNG" || result FAIL "its command gave '$size'"
    rm -rf "$folder"
fi

step "apt-get remove tegrel"
if "${sudo[@]}" apt-get remove -y -qq tegrel; then result OK "removed"; else result FAIL "apt-get remove"; fi
left=$(printf '%s\n' "$installed" | while read -r path; do [ -e "$path" ] && echo "$path"; done || true)
[ -z "$left" ] && result OK "every installed file is gone ($(printf '%s\n' "$installed" | wc -l) files)" \
    || result FAIL "left behind: $left"
grep -q "$app.desktop" /usr/share/applications/mimeinfo.cache 2>/dev/null \
    && result FAIL "mimeinfo.cache still names $app.desktop" || result OK "the desktop database no longer names $app.desktop"

echo
[ "$failures" -eq 0 ] && echo "package check: every step passed" || echo "package check: $failures step(s) failed"
exit $((failures > 0))

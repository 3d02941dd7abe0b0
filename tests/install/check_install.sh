#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a desktop gets: the exact file list, the desktop
# entry, metainfo, file type, icon sizes, manual pages and completion, each with its standard tool.
# Usage: check_install.sh BUILD_FOLDER SOURCE_FOLDER WITH_CONVERTER(0|1)
set -uo pipefail
build=$1 source=$2 withConverter=$3
app=io.github.tegrel.Tegrel
type=application/x-tegrel-rawtext
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/usr
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }

expected=(bin/tegrel
          share/applications/$app.desktop
          share/metainfo/$app.metainfo.xml
          share/mime/packages/tegrel.xml
          share/icons/hicolor/scalable/apps/$app.svg
          share/man/man1/tegrel.1.gz
          share/doc/tegrel/changelog.gz
          share/doc/tegrel/copyright)
sizes=(16 24 32 48 64 128 256)
for size in "${sizes[@]}"; do expected+=(share/icons/hicolor/${size}x${size}/apps/$app.png); done
if [ "$withConverter" = 1 ]; then
    expected+=(bin/tegrel-convert share/man/man1/tegrel-convert.1.gz share/bash-completion/completions/tegrel-convert
               share/thumbnailers/$app.thumbnailer)
fi
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) \
    || fail "installed files differ from the expected list (< expected, > installed)"

for program in tegrel $([ "$withConverter" = 1 ] && echo tegrel-convert); do
    [ -x "$prefix/bin/$program" ] || fail "$program is not executable"
    readelf -d "$prefix/bin/$program" | grep -Eq 'RPATH|RUNPATH' && fail "$program carries an RPATH"
done
# The one version of the project line, wherever the installed tree states one.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in the build"
if [ "$withConverter" = 1 ]; then
    [ "$("$prefix/bin/tegrel-convert" --version)" = "tegrel-convert $version" ] || fail "tegrel-convert --version"
    zcat "$prefix/share/man/man1/tegrel-convert.1.gz" | head -n 1 | grep -qF "\"tegrel-convert $version\"" \
        || fail "tegrel-convert(1) does not carry version $version"
fi
zcat "$prefix/share/man/man1/tegrel.1.gz" | grep -m 1 '^\.TH' | grep -qF "\"Tegrel $version\"" \
    || fail "tegrel(1) does not carry version $version"
zcat "$prefix/share/doc/tegrel/changelog.gz" | head -n 1 | grep -qF "tegrel ($version)" \
    || fail "the changelog does not start with version $version"

desktop=$prefix/share/applications/$app.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
for line in "Exec=tegrel %f" "Icon=$app" "MimeType=$type;"; do
    grep -qxF "$line" "$desktop" || fail "desktop entry lacks '$line'"
done
grep -Eq '^Categories=(.*;)?Graphics;' "$desktop" || fail "desktop entry is not in Graphics"
grep -q '^GenericName=' "$desktop" && grep -q '^Comment=' "$desktop" || fail "desktop entry lacks GenericName or Comment"

metainfo=$prefix/share/metainfo/$app.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -qF "<launchable type=\"desktop-id\">$app.desktop</launchable>" "$metainfo" || fail "metainfo names another desktop entry"
grep -qF "<mediatype>$type</mediatype>" "$metainfo" || fail "metainfo lacks the file type"

# The file type: well-formed, and the database built from it maps *.rawtext to it.
xmllint --noout "$prefix/share/mime/packages/tegrel.xml" || fail "xmllint on the file type"
update-mime-database "$prefix/share/mime" >/dev/null 2>&1 || fail "update-mime-database"
grep -qxF "50:$type:*.rawtext" "$prefix/share/mime/globs2" || fail "*.rawtext does not map to $type"
grep -q "^$type" "$prefix/share/mime/types" || fail "$type is not in the database's types"

# Each PNG has its size and only the icon's three colours: whole pixels, nothing blended.
for size in "${sizes[@]}"; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png
    [ "$(identify -format '%w %h' "$png")" = "$size $size" ] || fail "$png is not $size x $size"
    [ "$(convert "$png" -unique-colors -format '%w' info:)" = 3 ] || fail "$png does not hold exactly 3 colours"
done
svg=$prefix/share/icons/hicolor/scalable/apps/$app.svg
xmllint --noout "$svg" || fail "the scalable icon is not well-formed"
[ "$(xmllint --xpath 'string(/*[local-name()="svg"]/@viewBox)' "$svg")" = "0 0 32 32" ] || fail "the scalable icon has no 32-unit box"

# The manual pages render without a warning.
for page in "$prefix"/share/man/man1/*.1.gz; do
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns on $(basename "$page"): $warnings"
    MANWIDTH=80 man -l "$page" 2>/dev/null | grep -q '^EXIT STATUS' || fail "$(basename "$page") has no EXIT STATUS"
done

# The completion, with the two bash-completion helpers it relies on stood in.
completion=$source/packaging/completion/tegrel-convert
complete() {
    bash -c '
        _init_completion() { cur=${COMP_WORDS[COMP_CWORD]}; prev=${COMP_WORDS[COMP_CWORD-1]}; }
        _filedir() { COMPREPLY=(FILES"$1"); }
        source "$0"; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _tegrel_convert; echo "${COMPREPLY[*]}"' \
        "$completion" "$@"
}
[ "$(complete tegrel-convert --charset '')" = "upper lower" ] || fail "completion of --charset"
[ "$(complete tegrel-convert --syntax 6)" = "64tass" ] || fail "completion of --syntax"
# Formats that are only read are offered to --from, never to --to.
[ "$(complete tegrel-convert --from pe)" = "petmate" ] || fail "completion of --from"
[ -z "$(complete tegrel-convert --to pe)" ] || fail "completion of --to offers a format that is only read"
[ "$(complete tegrel-convert --to p)" = "prg png" ] || fail "completion of --to"
[ "$(complete tegrel-convert --border 1)" = "1 10 11 12 13 14 15" ] || fail "completion of --border"
[ "$(complete tegrel-convert --with)" = "--with-border" ] || fail "completion of options"
[[ "$(complete tegrel-convert pic.r)" == FILES@*rawtext* ]] || fail "completion of picture files"

# The thumbnailer entry: the keys file managers read, and its command run as they run it.
if [ "$withConverter" = 1 ]; then
    thumbnailer=$prefix/share/thumbnailers/$app.thumbnailer
    [ "$(head -n 1 "$thumbnailer")" = "[Thumbnailer Entry]" ] || fail "the thumbnailer entry does not start with its group"
    keys=$(grep -v '^\[' "$thumbnailer" | grep -v '^$' | sed 's/=.*//' | sort | tr '\n' ' ')
    [ "$keys" = "Exec MimeType TryExec " ] || fail "the thumbnailer entry holds the keys '$keys'"
    grep -qxF "MimeType=$type;" "$thumbnailer" || fail "the thumbnailer is not for $type"
    grep -qxF "TryExec=tegrel-convert" "$thumbnailer" || fail "the thumbnailer tries another program"
    exec_line=$(sed -n 's/^Exec=//p' "$thumbnailer")
    for code in %s %i %o; do [[ "$exec_line" == *"$code"* ]] || fail "the thumbnailer's Exec lacks $code"; done
    # The picture: the top 12 rows reverse spaces in red, the rest spaces on blue.
    picture=$work/picture.rawtext
    {
        head -c 480 /dev/zero | tr '\0' '\240'
        head -c 520 /dev/zero | tr '\0' ' '
        head -c 1000 /dev/zero | tr '\0' '\002'
        printf '\006'
    } >"$picture"
    # As a file manager runs it: the codes replaced in the words, no shell in between.
    thumbnail() {  # size input output
        local words=() word
        read -ra words <<<"$exec_line"
        for word in "${words[@]}"; do
            word=${word//%s/$1} word=${word//%i/$2} word=${word//%o/$3}
            printf '%s\0' "$word"
        done | PATH=$prefix/bin:$PATH xargs -0 env
    }
    for size in 128 256; do
        out=$work/thumbnail-$size
        thumbnail "$size" "$picture" "$out" || fail "the thumbnailer failed for size $size"
        [ "$(identify -format '%m %w %h' "$out" 2>/dev/null)" = "PNG $size $((size * 200 / 320))" ] \
            || fail "the $size thumbnail is $(identify -format '%m %w %h' "$out" 2>&1)"
        top=$(convert "$out" -format '%[pixel:p{1,1}]' info: 2>/dev/null)
        bottom=$(convert "$out" -format "%[pixel:p{1,$((size * 200 / 320 - 2))}]" info: 2>/dev/null)
        [ "$top" = "srgb(104,55,43)" ] || fail "the $size thumbnail's top is $top, not the picture's red"
        [ "$bottom" = "srgb(53,40,121)" ] || fail "the $size thumbnail's bottom is $bottom, not the background's blue"
    done
    head -c 2000 "$picture" >"$work/damaged.rawtext"
    thumbnail 128 "$work/damaged.rawtext" "$work/damaged.png" 2>/dev/null && fail "a damaged picture gave status 0"
    [ -e "$work/damaged.png" ] && fail "a damaged picture gave a thumbnail"
fi

[ "$failures" -eq 0 ] && echo "install into $prefix: every check passed"
exit $((failures > 0))

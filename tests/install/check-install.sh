#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop and a
# software centre read there: the desktop entry (desktop-file-validate says
# nothing), the AppStream metadata (appstreamcli validates it, pedantic), the
# manual pages (man has no warning), every icon size (a PNG of that size) and
# the scalable icon, both programs, every language's catalogue (the installed
# program finds it, the desktop entry and the metainfo carry the language's
# texts), and the Debian package made from the build (it ships them all;
# lintian says nothing).
#   check-install.sh BUILD_DIR
set -uo pipefail
build="$1"
id=org.tonescribe.Tonescribe
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
passed=0
failed=0
check() {  # check NAME COMMAND...: passes when COMMAND succeeds
    local name="$1"
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        echo "FAILED: $name" >&2
        failed=$((failed + 1))
    fi
}
silent() {  # silent COMMAND...: succeeds when COMMAND succeeds and prints nothing at all
    local said
    said="$("$@" 2>&1)" && [ -z "$said" ] || { echo "$said" >&2; return 1; }
}
unwarned() {  # unwarned COMMAND...: succeeds when COMMAND succeeds with nothing on stderr
    local said
    said="$("$@" 2>&1 >/dev/null)" && [ -z "$said" ] || { echo "$said" >&2; return 1; }
}
png_size() {  # the width and height of a PNG, from its header
    od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'
}

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "install failed" >&2; exit 1; }
share="$prefix/share"

check "desktop entry" silent desktop-file-validate "$share/applications/$id.desktop"
check "metainfo" appstreamcli validate --no-net --pedantic "$share/metainfo/$id.metainfo.xml"
for page in tonescribe tonescribe-analyse; do
    check "manual page $page" unwarned env MANPAGER=cat LC_ALL=C.UTF-8 man --warnings -l \
        "$share/man/man1/$page.1.gz"
done
for size in 16 24 32 48 64 128 256; do
    icon="$share/icons/hicolor/${size}x${size}/apps/$id.png"
    check "icon $size" test "$(png_size "$icon" 2>/dev/null)" = "${size}x${size}"
done
check "scalable icon" grep -q '<svg' "$share/icons/hicolor/scalable/apps/$id.svg"
for program in tonescribe tonescribe-analyse; do
    check "program $program" test -x "$prefix/bin/$program"
done

for language in de es fr it nb pt_BR; do
    check "catalogue $language" test -s "$share/tonescribe/translations/tonescribe_$language.qm"
    check "digest of $language" grep -q "  tonescribe_$language.qm\$" "$share/tonescribe/translations/catalogues.sha256"
    check "metainfo in $language" grep -q "xml:lang=\"$language\"" "$share/metainfo/$id.metainfo.xml"
done
for key in 'Name[de]=Tonescribe als Stimmger' 'GenericName[fr]=Oscilloscope audio' \
           'Comment[pt_BR]=' 'Keywords[nb]=' 'Name[it]=Registra il microfono'; do
    check "desktop entry's $key" grep -qF "$key" "$share/applications/$id.desktop"
done
check "the installed program in German" sh -c \
    "LANGUAGE=de LC_ALL= '$prefix/bin/tonescribe' --help | grep -q '^Aufruf: tonescribe'"
check "the installed analyser in French" sh -c \
    "LANGUAGE=fr LC_ALL= '$prefix/bin/tonescribe-analyse' --help | grep -q '^usage : tonescribe-analyse'"

# The package, made in a folder of its own from the build's configuration.
if cpack --config "$build/CPackConfig.cmake" -B "$prefix/package" >/dev/null 2>&1; then
    deb=$(ls "$prefix"/package/tonescribe_*.deb)
    for language in de es fr it nb pt_BR; do
        check "package ships $language" sh -c \
            "dpkg -c '$deb' | grep './usr/share/tonescribe/translations/tonescribe_$language.qm' >/dev/null"
    done
    # Nothing but its note that it runs as root (as CI does).
    check "lintian" sh -c "! lintian --tag-display-limit 0 '$deb' 2>&1 |
        grep -v '^running with root privileges is not recommended!\$'"
else
    echo "FAILED: cpack" >&2
    failed=$((failed + 1))
fi

echo "install check: $passed passed, $failed failed"
[ "$failed" -eq 0 ]

#!/usr/bin/env bash
# Installs the built tree into a temporary DESTDIR and checks it as a Debian desktop sees it:
# the file list, the programs, the desktop entry, the AppStream metadata, the point-set file
# type and the manual pages; then builds the Debian package and checks its control fields and
# contents, and runs Debian's package checker on it.
# Usage: check_install.sh BUILD_DIR VERSION [PYTHON_MODULE_FILE]
set -euo pipefail
build=$1
version=$2
module=${3:-}
python_dir=usr/lib/python3/dist-packages
skip=77
id=org.telvor.Telvor2000

for tool in desktop-file-validate update-desktop-database appstreamcli groff man \
    update-mime-database gio cpack dpkg-deb dpkg-shlibdeps file readelf lintian; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit $skip; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expected_files="usr/bin/telvor
usr/bin/telvor-render${module:+
$python_dir/$module}
usr/share/applications/$id.desktop
usr/share/doc/telvor/changelog.gz
usr/share/doc/telvor/copyright
usr/share/icons/hicolor/256x256/apps/$id.png
usr/share/icons/hicolor/48x48/apps/$id.png
usr/share/icons/hicolor/scalable/apps/$id.svg
usr/share/man/man1/telvor-render.1.gz
usr/share/man/man1/telvor.1.gz
usr/share/metainfo/$id.metainfo.xml
usr/share/mime/packages/$id.xml"

# Lists the regular files below a folder, relative to it and sorted.
files_below() {
    (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
}

echo "== cmake --install into a DESTDIR"
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
diff <(echo "$expected_files") <(files_below "$root") || fail "the installed files differ"
share=$root/usr/share

echo "== the programs"
for program in telvor telvor-render; do
    binary=$root/usr/bin/$program
    [ -x "$binary" ] || fail "$program is not executable"
    ! readelf -d "$binary" | grep -q -e RUNPATH -e RPATH || fail "$program carries a library path"
    [ "$("$binary" --version)" = "$program (Telvor2000) $version" ] || fail "$program --version"
done
picture=$work/x.bmp
"$root/usr/bin/telvor-render" --curve bezier --out "$picture" 10,10 200,300 400,20
file -b "$picture" | grep -q "PC bitmap.* 649 x 441 x 24" || fail "telvor-render drew no picture"

if [ -n "$module" ]; then
    echo "== the Python module"
    ! readelf -d "$root/$python_dir/$module" | grep -q -e RUNPATH -e RPATH ||
        fail "the Python module carries a library path"
    PYTHONPATH=$root/$python_dir /usr/bin/python3 -c '
import sys, telvor
telvor.picture([(10, 10), (200, 300), (400, 20)], curve="bezier").save(sys.argv[1])' "$work/y.bmp" ||
        fail "the installed module drew no picture"
    cmp -s "$picture" "$work/y.bmp" || fail "the module drew another picture than telvor-render"
fi

echo "== icons"
for size in 48 256; do
    file -b "$share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "PNG image data, $size x $size" ||
        fail "the $size pixel icon is no PNG of that size"
done

echo "== desktop entry"
entry=$share/applications/$id.desktop
report=$(desktop-file-validate "$entry") || fail "desktop-file-validate: $report"
# A hint too: two main categories would show the program twice in the desktop's menu.
! grep -q -e "error:" -e "warning:" -e "hint:" <<<"$report" || fail "desktop-file-validate: $report"
grep -qx "Exec=telvor %f" "$entry" || fail "the entry does not start telvor with a file"
grep -qx "Icon=$id" "$entry" || fail "the entry names another icon"
for key in Name GenericName Comment Keywords; do
    grep -q "^$key=." "$entry" && grep -q "^$key\[sk\]=." "$entry" ||
        fail "the entry lacks $key in English or in Slovak"
done

echo "== AppStream metadata"
metainfo=$share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
for element in summary p; do
    grep -q "<$element xml:lang=\"sk\">" "$metainfo" || fail "no Slovak $element in the metainfo"
done
grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version in the metainfo"

echo "== point-set file type"
# A desktop that knows only this installation and the system.
desktop() {
    env PATH="$root/usr/bin:$PATH" XDG_DATA_DIRS="$share:/usr/share" XDG_DATA_HOME="$work/none" \
        XDG_CONFIG_HOME="$work/none" XDG_CONFIG_DIRS="$work/none" "$@"
}
desktop update-mime-database "$share/mime"
update-desktop-database "$share/applications"
printf '{\n  "format": "telvor-points",\n  "version": 1,\n  "points": []\n}\n' >"$work/lecture.tvr"
cp "$work/lecture.tvr" "$work/by-content"
printf '{"format":"telvor-points","version":1,"points":[]}' >"$work/compact"
printf '{"format": "other"}\n' >"$work/other.json"
type_of() {
    desktop gio info -a standard::content-type "$1" | sed -n 's/.*standard::content-type: //p'
}
for sample in lecture.tvr by-content compact; do
    [ "$(type_of "$work/$sample")" = application/x-telvor-points ] || fail "$sample is not a point set"
done
[ "$(type_of "$work/other.json")" != application/x-telvor-points ] || fail "any JSON is a point set"
# Read whole first: grep -q stops reading at the match, and gio, still writing, dies of SIGPIPE.
handlers=$(desktop gio mime application/x-telvor-points)
grep -q "^Default application.*: $id.desktop$" <<<"$handlers" ||
    fail "the desktop entry does not open point sets"

echo "== manual pages"
for program in telvor telvor-render; do
    page=$share/man/man1/$program.1.gz
    warnings=$(zcat "$page" | groff -man -ww -z 2>&1)
    [ -z "$warnings" ] || fail "groff on $program.1: $warnings"
    MANPAGER=cat man -l "$page" 2>&1 | grep -q "^NAME" || fail "man -l shows no $program.1"
    # Every option of the usage text is described.
    source_text=$(zcat "$page" | sed 's/\\-/-/g')
    for option in $("$root/usr/bin/$program" --help | grep -o -- '--[a-z0-9-]*' | sort -u); do
        grep -q -- "$option" <<<"$source_text" || fail "$program.1 does not describe $option"
    done
done

echo "== Debian package"
log=$(cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" 2>&1) || fail "cpack: $log"
deb=$work/package/telvor_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb"
field() {
    dpkg-deb -f "$deb" "$1"
}
[ "$(field Package)" = telvor ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ] || fail "no maintainer or description"
depends=$(field Depends)
for package in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libgif7 fonts-dejavu-core \
    fonts-liberation2 fonts-texgyre qt6-translations-l10n; do
    grep -q "\b$package\b" <<<"$depends" || fail "Depends lacks $package: $depends"
done
if [ -n "$module" ]; then
    grep -q "\bpython3-numpy\b" <<<"$(field Recommends)" ||
        fail "Recommends lacks python3-numpy: $(field Recommends)"
fi
dpkg-deb -x "$deb" "$work/unpacked"
diff <(echo "$expected_files") <(files_below "$work/unpacked") || fail "the package's files differ"
for binary in usr/bin/telvor usr/bin/telvor-render ${module:+$python_dir/$module}; do
    file -b "$work/unpacked/$binary" | grep -q ", stripped" || fail "$binary not stripped"
done

echo "== lintian"
# Every tag, the informational and pedantic ones too. As root lintian says that it would rather
# not run so, which is no finding about the package.
lintian -I --pedantic "$deb" >"$work/lintian" 2>&1 || fail "lintian: $(cat "$work/lintian")"
report=$(grep -vx "running with root privileges is not recommended!" "$work/lintian" || true)
[ -z "$report" ] || fail "lintian: $report"
echo "installed and packaged: $(basename "$deb")"

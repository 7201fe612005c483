#!/bin/sh
# The installed program, as a user of a Linux desktop meets it: the README's `cmake --install`
# into a prefix, the program and its modules without debug data nor any path of the build
# folder, every file noted for its removal, the desktop entry and the software centres'
# description valid, the program started
# from a moved prefix by a new user (no program folder yet) on an X display without a window
# manager, its folder laid out, its main window shown and its print module loaded from the
# prefix, nothing written under the prefix; then the Debian package built, holding the files
# the install puts under a prefix and leaving the install's list of them as it was, its files
# and dependencies listed, no maintainer script in it, and lintian finding no error in it
# (where lintian is installed).
#   check_install.sh BUILD_FOLDER SOURCE_FOLDER MODULE_FOLDER
# (MODULE_FOLDER: the modules' folder under the prefix, e.g. lib/x86_64-linux-gnu/mirl)
# Everything it and the program write lies in a temporary folder of its own; the X server it
# starts listens on an abstract socket only and writes no lock file (it only compiles its
# keymap into the system's keymap folder, /var/lib/xkb, and removes it at once).
set -eu

build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
modules=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/mirl-install.XXXXXX")
xvfb=""
program=""
# `cmake --install` notes what it installed in the build folder: the note of an install of the
# user's own is put back as it was.
manifest="$build/install_manifest.txt"
[ -f "$manifest" ] && cp -p "$manifest" "$work/manifest"
cleanup() {
    [ -n "$program" ] && kill -9 "$program" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    if [ -f "$work/manifest" ]; then
        cp -p "$work/manifest" "$manifest"
    else
        rm -f "$manifest"
    fi
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

app=org.mirl.mirl

echo "== Installing into a prefix as the README says"
# The README's install command, into a prefix of the test's own in place of ~/.local.
readme=$(sed -n 's/^make build && \(cmake --install build [^#]*\).*/\1/p' "$source/README.md")
[ -n "$readme" ] || fail "the README gives no 'make build && cmake --install build ...' command"
echo "$readme"
# shellcheck disable=SC2086
set -- $readme
shift 3
for arg; do
    shift
    [ "$arg" = "~/.local" ] && arg="$work/staged"
    set -- "$@" "$arg"
done
cmake --install "$build" "$@" >"$work/install.log" || {
    cat "$work/install.log" >&2
    fail "cmake --install failed"
}
[ -d "$work/staged" ] || fail "the README's command did not install into its prefix"
# The README removes such a copy by the files the install noted.
find "$work/staged" ! -type d | sort >"$work/installed"
sort "$manifest" | diff "$work/installed" - || fail "the install did not note every file it put in $manifest"
cp "$manifest" "$work/noted"
# Any prefix will do: the program finds its modules from its own place.
mv "$work/staged" "$work/prefix"
prefix="$work/prefix"
for f in bin/mirl $modules/libmirlprint.so $modules/libmirlnet.so \
    share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
    share/icons/hicolor/48x48/apps/$app.png share/icons/hicolor/128x128/apps/$app.png \
    share/icons/hicolor/256x256/apps/$app.png share/icons/hicolor/scalable/apps/$app.svg \
    share/man/man1/mirl.1.gz share/doc/mirl/copyright share/doc/mirl/changelog.gz; do
    [ -f "$prefix/$f" ] || fail "the install lacks $f"
done
# Neither debug data, which would make the program twenty times its size, nor the build
# folder, which would let a module be loaded from where another user may write.
for f in bin/mirl $modules/libmirlprint.so $modules/libmirlnet.so; do
    file -b "$prefix/$f" | grep -q ', stripped$' || fail "$f is installed with its debug data: $(file -b "$prefix/$f")"
    if strings -a "$prefix/$f" | grep -qF "$build" || strings -a -e l "$prefix/$f" | grep -qF "$build"; then
        fail "$f names the build folder $build"
    fi
done
for size in 48 128 256; do
    file "$prefix/share/icons/hicolor/${size}x$size/apps/$app.png" | grep -q "$size x $size" ||
        fail "the ${size}-pixel icon is not $size pixels wide and high"
done

# The development mode that shows the import is named by the program and its manual page.
env -i PATH="$PATH" HOME="$work" "$prefix/bin/mirl" --help | grep -q -- '--dev' ||
    fail "mirl --help does not name the option --dev"
gzip -dc "$prefix/share/man/man1/mirl.1.gz" | grep -q 'Import/Export' ||
    fail "the manual page does not say how the import is reached"

echo "== Validating the desktop entry and the metainfo"
desktop-file-validate "$prefix/share/applications/$app.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml"

echo "== Starting the installed program for a new user"
home="$work/home"
mkdir -p "$home"
touch "$work/before-start"
sleep 1
exec 3>"$work/display"
Xvfb -displayfd 3 -nolock -nolisten unix -nolisten tcp -screen 0 1280x1024x24 >"$work/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "the X server did not start: $(cat "$work/xvfb.log")"
display=":$(cat "$work/display")"
# A user's session as the desktop starts the program from its menu: none of the test's
# program folders, settings or platform choice, and a private runtime folder of its own, as a
# session has, where the program keeps the socket that a second copy finds it by (without
# one it would be left in the shared temporary folder when the program is stopped).
runtime="$work/runtime"
mkdir -m 700 "$runtime" "$work/tmp"
env -i PATH="$PATH" HOME="$home" DISPLAY="$display" LANG=C.UTF-8 XDG_RUNTIME_DIR="$runtime" \
    TMPDIR="$work/tmp" "$prefix/bin/mirl" >"$work/mirl.log" 2>&1 &
program=$!
# The splash shows first under the program's name; the main window's title names the data file.
window=""
title=""
for _ in $(seq 240); do
    for w in $(DISPLAY="$display" xdotool search --onlyvisible --name '^Mirl V' 2>/dev/null); do
        t=$(DISPLAY="$display" xdotool getwindowname "$w" 2>/dev/null) || continue
        case "$t" in
        *mirltest.mdb*)
            window=$w
            title=$t
            ;;
        esac
    done
    [ -n "$window" ] && break
    kill -0 "$program" 2>/dev/null || fail "the program ended: $(cat "$work/mirl.log")"
    sleep 0.5
done
[ -n "$window" ] || fail "no main window open on the demonstration cellar showed: $(cat "$work/mirl.log")"
echo "main window: $title"
class=$(DISPLAY="$display" xprop -id "$window" WM_CLASS)
wmclass=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$app.desktop")
echo "$class" | grep -q "\"$wmclass\"" || fail "the window's class ($class) is not the menu entry's ($wmclass)"
folder="$home/.local/share/mirl"
for f in Syst.Mda mirltest.mdb English.lang French.lang; do
    [ -f "$folder/$f" ] || fail "the user's program folder lacks $f"
done
# The first print loads the print module from the prefix's modules folder: Printer Setup
# opened from the keyboard, Ctrl held as a user holds it while pressing P
# (Preferences), then S (Printer Setup).
ctrlKey() {
    DISPLAY="$display" xdotool keydown ctrl
    sleep 0.2
    DISPLAY="$display" xdotool key "$1"
    sleep 0.2
    DISPLAY="$display" xdotool keyup ctrl
}
module=$(realpath "$prefix/$modules/libmirlprint.so")
loaded=""
# A busy machine may let keys go by before the menu has opened: the keys are pressed again,
# Escape first closing what the last try left open, until the module is in.
for _ in $(seq 6); do
    DISPLAY="$display" xdotool windowfocus --sync "$window"
    ctrlKey p
    sleep 1
    ctrlKey s
    for _ in $(seq 20); do
        loaded=$(grep -o '/[^ ]*/libmirlprint\.so' "/proc/$program/maps" 2>/dev/null | head -n 1) || true
        [ -n "$loaded" ] && break 2
        sleep 0.5
    done
    DISPLAY="$display" xdotool key Escape Escape
done
[ "$loaded" = "$module" ] || fail "the print module was loaded from '${loaded:-nowhere}', not from $module"
echo "print module: $loaded"
written=$(find "$prefix" -newer "$work/before-start")
[ -z "$written" ] || fail "the program wrote under its prefix: $written"
kill -9 "$program"
program=""

echo "== Building the Debian package"
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || {
    cat "$work/cpack.log" >&2
    fail "cpack failed"
}
deb=$(ls "$work"/package/mirl_*.deb)
dpkg-deb -c "$deb" | tee "$work/contents"
for f in ./usr/bin/mirl ./usr/$modules/libmirlprint.so ./usr/$modules/libmirlnet.so \
    ./usr/share/applications/$app.desktop ./usr/share/metainfo/$app.metainfo.xml \
    ./usr/share/icons/hicolor/256x256/apps/$app.png ./usr/share/icons/hicolor/scalable/apps/$app.svg \
    ./usr/share/doc/mirl/copyright ./usr/share/doc/mirl/changelog.gz ./usr/share/man/man1/mirl.1.gz; do
    grep -q " $f\$" "$work/contents" || fail "the package lacks $f"
done
# The package holds what the install puts under a prefix, no file more or less.
sed "s|^$work/staged/||" "$work/installed" >"$work/installed-files"
awk '$1 !~ /^d/ { sub(/^\.\/usr\//, "", $6); print $6 }' "$work/contents" | sort |
    diff "$work/installed-files" - || fail "the package does not hold the files the install puts under a prefix"
# Building the package leaves the list of the user's own install as it was, by which the
# README removes that copy.
cmp -s "$work/noted" "$manifest" ||
    fail "building the package replaced $manifest, the files of the install, with: $(cat "$manifest")"
# The modules are opened by their path: no ldconfig, and no script that would keep the
# package listed after its removal.
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E '(preinst|postinst|prerm|postrm)$') &&
    fail "the package runs maintainer scripts: $scripts"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for p in libqt6widgets6 libqt6sql6-sqlite libzip4 libxlsxwriter libssl3 fonts-liberation2 fonts-dejavu-core; do
    echo "$depends" | grep -q "$p" || fail "the package does not depend on $p"
done

echo "== Checking the package with lintian"
if command -v lintian >/dev/null 2>&1; then
    rc=0
    TMPDIR="$work/tmp" lintian "$deb" >"$work/lintian.log" 2>&1 || rc=$?
    cat "$work/lintian.log"
    # 0: nothing to fail on, 2: errors found; anything else: it could not check the package.
    [ "$rc" -eq 0 ] || [ "$rc" -eq 2 ] || fail "lintian could not check the package (exit status $rc)"
    ! grep -q '^E:' "$work/lintian.log" || fail "lintian finds errors in the package"
else
    echo "SKIP: lintian is not installed (scripts/install-deps.sh installs it): the package is not checked by it"
fi
echo "PASS"

#!/bin/sh
# The installed program, as a user of a Linux desktop meets it: `cmake --install` into a
# prefix, the desktop entry and the software centres' description valid, the program started
# from a moved prefix by a new user (no program folder yet) on an X display without a window
# manager, its folder laid out, its main window shown and its print module loaded from the
# prefix, nothing written under the prefix; then the Debian package built and its files and
# dependencies listed.
#   check_install.sh BUILD_FOLDER
# Everything it and the program write lies in a temporary folder of its own; the X server it
# starts listens on an abstract socket only and writes no lock file (it only compiles its
# keymap into the system's keymap folder, /var/lib/xkb, and removes it at once).
set -eu

build=$(cd "$1" && pwd)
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

echo "== Installing into a prefix"
cmake --install "$build" --prefix "$work/staged" >"$work/install.log" || {
    cat "$work/install.log" >&2
    fail "cmake --install failed"
}
# Any prefix will do: the program finds its modules from its own place.
mv "$work/staged" "$work/prefix"
prefix="$work/prefix"
for f in bin/mirl lib/mirl/libmirlprint.so lib/mirl/libmirlnet.so \
    share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
    share/icons/hicolor/48x48/apps/$app.png share/icons/hicolor/128x128/apps/$app.png \
    share/icons/hicolor/256x256/apps/$app.png share/icons/hicolor/scalable/apps/$app.svg; do
    [ -f "$prefix/$f" ] || fail "the install lacks $f"
done
for size in 48 128 256; do
    file "$prefix/share/icons/hicolor/${size}x$size/apps/$app.png" | grep -q "$size x $size" ||
        fail "the ${size}-pixel icon is not $size pixels wide and high"
done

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
# The first print loads the print module from the prefix's modules folder (the build folder's
# copy, which the program would fall back on, must not hide a program that cannot find its
# own): Printer Setup opened from the keyboard, Ctrl held as a user holds it while pressing P
# (Preferences), then S (Printer Setup).
ctrlKey() {
    DISPLAY="$display" xdotool keydown ctrl
    sleep 0.2
    DISPLAY="$display" xdotool key "$1"
    sleep 0.2
    DISPLAY="$display" xdotool keyup ctrl
}
module=$(realpath "$prefix/lib/mirl/libmirlprint.so")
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
for f in ./usr/bin/mirl ./usr/lib/mirl/libmirlprint.so ./usr/lib/mirl/libmirlnet.so \
    ./usr/share/applications/$app.desktop ./usr/share/metainfo/$app.metainfo.xml \
    ./usr/share/icons/hicolor/256x256/apps/$app.png ./usr/share/icons/hicolor/scalable/apps/$app.svg; do
    grep -q " $f\$" "$work/contents" || fail "the package lacks $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for p in libqt6widgets6 libqt6sql6-sqlite libzip4 libxlsxwriter libssl3; do
    echo "$depends" | grep -q "$p" || fail "the package does not depend on $p"
done
echo "PASS"

#!/bin/sh
# Installs the Debian packages the build, the tests and the CI checks need, when they are
# missing (ccache keeps rebuilds short; clang-format checks the layout of the code; the tests
# read the text of printed PDF files with pdftotext; libX11's headers declare the calls that
# read the keyboard's lamps, the library itself being loaded only under X; Qt's own
# translations give its dialogs' buttons in the interface language; the locales' sources let
# the tests compile the decimal-comma locales they run under; the test of the installed
# program validates its desktop entry and metainfo, builds its Debian package, whose
# dependencies dpkg-shlibdeps reads and which lintian checks, and starts it on an X server of
# its own; the Liberation fonts have the metrics of the fonts the prints and windows name,
# Times New Roman, Arial and Courier New, for which fontconfig chooses them, and the DejaVu
# fonts stand in for the others).
set -eu

packages="cmake g++ ninja-build pkg-config make ccache clang-format
qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libgl-dev libsqlite3-dev
libzip-dev libxlsxwriter-dev libcsv-dev libssl-dev libx11-dev fonts-dejavu-core fonts-liberation2
poppler-utils qt6-translations-l10n locales
desktop-file-utils appstream dpkg-dev file lintian xvfb xdotool x11-utils"

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    sudo=""
else
    sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# shellcheck disable=SC2086
$sudo apt-get install -y -qq --no-install-recommends $missing

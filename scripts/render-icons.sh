#!/bin/sh
# Renders the toolbar pictures drawn in data/icons/src/*.svg into the PNG files the program
# carries (16 pixels, and 32 for screens of twice the density). Run after changing a drawing;
# needs rsvg-convert (Debian package librsvg2-bin).
set -eu
dir="$(dirname "$0")/../data/icons"
for svg in "$dir"/src/*.svg; do
    name=$(basename "$svg" .svg)
    rsvg-convert -w 16 -h 16 -o "$dir/$name.png" "$svg"
    rsvg-convert -w 32 -h 32 -o "$dir/$name@2x.png" "$svg"
done

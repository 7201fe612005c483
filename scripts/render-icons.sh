#!/bin/sh
# Renders the drawings into the PNG files the program carries: the toolbar pictures drawn in
# data/icons/src/*.svg (16 pixels, and 32 for screens of twice the density), and the
# program's own icon, data/desktop/org.mirl.mirl.svg, in the sizes the desktop's menus take.
# Run after changing a drawing; needs rsvg-convert (Debian package librsvg2-bin).
set -eu
dir="$(dirname "$0")/../data/icons"
for svg in "$dir"/src/*.svg; do
    name=$(basename "$svg" .svg)
    rsvg-convert -w 16 -h 16 -o "$dir/$name.png" "$svg"
    rsvg-convert -w 32 -h 32 -o "$dir/$name@2x.png" "$svg"
done
desktop="$(dirname "$0")/../data/desktop"
for size in 48 128 256; do
    rsvg-convert -w $size -h $size -o "$desktop/org.mirl.mirl-$size.png" "$desktop/org.mirl.mirl.svg"
done

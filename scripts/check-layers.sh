#!/bin/sh
# Fails on a back edge between the program's libraries, which are its folders: a file of
# src/data/ including a header of src/ui/ or src/windows/, or a file of src/ui/ including a
# header of src/windows/.
set -eu
src="$(dirname "$0")/../src"
cd "$src"
bad=0
check() {
    layer=$1
    shift
    for above in "$@"; do
        found=$(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"$above/" "$layer" || true)
        if [ -n "$found" ]; then
            echo "$found" | sed "s|\$| (the $layer library includes a header of the $above library)|"
            bad=1
        fi
    done
}
check data ui windows
check ui windows
exit $bad

#!/bin/sh
# Fails on a back edge between the program's libraries: a data file including a header of
# the ui or windows libraries, or a ui file including a windows header. The layer of each
# file comes from the lists that CMake writes to <build>/layers.txt.
set -eu
build=${1:-build}
src="$(dirname "$0")/../src"
list="$build/layers.txt"
if [ ! -f "$list" ]; then
    echo "check-layers: $list is missing; configure the build first" >&2
    exit 2
fi
awk -v src="$src" '
    function rank(layer) { return layer == "data" ? 0 : layer == "ui" ? 1 : 2 }
    NR == FNR { layer[$2] = $1; files[++n] = $2; next }
    END {
        bad = 0
        for (i = 1; i <= n; ++i) {
            file = files[i]
            path = src "/" file
            line = 0
            while ((getline text < path) > 0) {
                ++line
                if (text !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
                inc = text
                sub(/^[^"]*"/, "", inc)
                sub(/".*$/, "", inc)
                if (!(inc in layer)) continue
                if (rank(layer[inc]) > rank(layer[file])) {
                    printf "%s:%d: the %s library includes %s of the %s library\n", \
                        file, line, layer[file], inc, layer[inc]
                    bad = 1
                }
            }
            close(path)
        }
        exit bad
    }' "$list" "$list"

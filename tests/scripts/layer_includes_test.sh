#!/usr/bin/env bash
# scripts/layer-includes on small trees: an include down or within a layer passes, one that
# goes up, sideways or outside the framework fails with the file named.
set -euo pipefail
script=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# tree NAME FILE INCLUDE: a framework of three layers (low; mid and side on low) where FILE
# includes INCLUDE.
tree() {
    local dir=$scratch/$1
    mkdir -p "$dir/framework/low" "$dir/framework/mid" "$dir/framework/side"
    printf 'framework_layer(low)\nframework_layer(mid USES low)\nframework_layer(side USES low)\n' \
        >"$dir/framework/CMakeLists.txt"
    printf '#pragma once\n' >"$dir/framework/low/a.h"
    printf '#pragma once\n#include "framework/low/a.h"\n' >"$dir/framework/mid/b.h"
    printf '#pragma once\n' >"$dir/framework/side/c.h"
    printf '#include "%s"\n' "$3" >>"$dir/framework/$2"
    echo "$dir"
}

expect() { # expect STATUS NAME FILE INCLUDE
    local dir out status=0
    dir=$(tree "$2" "$3" "$4")
    out=$("$script" --check "$dir" 2>&1) || status=$?
    if [ "$status" -ne "$1" ]; then
        echo "FAIL $2: status $status, expected $1"
        echo "$out"
        failed=1
    elif [ "$1" -ne 0 ] && ! grep -q "up: framework/$3" <<<"$out"; then
        echo "FAIL $2: the file is not named"
        echo "$out"
        failed=1
    fi
}

expect 0 down mid/b.h framework/low/a.h
expect 0 within mid/b.h framework/mid/b.h
expect 0 system mid/b.h vector
expect 1 up low/a.h framework/mid/b.h
expect 1 sideways side/c.h framework/mid/b.h
expect 1 outside low/a.h app/main.h
expect 1 unknown low/a.h framework/nowhere/x.h

# The edge lines count includes between layers.
dir=$(tree count mid/b.h framework/low/a.h)
if ! "$script" "$dir" | grep -Eq '^mid -> low +2$'; then
    echo "FAIL count: no 'mid -> low 2' line"
    failed=1
fi
exit "$failed"

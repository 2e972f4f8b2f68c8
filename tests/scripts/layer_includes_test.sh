#!/usr/bin/env bash
# scripts/layer-includes on small trees: an include down or within a layer passes, one that
# goes up, sideways or outside the framework fails with the file named, whatever its spelling
# (quoted, angle, relative). Then on a scratch copy of the real tree: as it is it passes, and
# each kind of upward include planted in it fails.
set -euo pipefail
script=$1
source_dir=$(cd "$(dirname "$script")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# tree NAME FILE LINE: a framework of three layers (low; mid and side on low) under two
# program folders (base, and top/tool on base) where FILE gets LINE.
tree() {
    local dir=$scratch/$1
    mkdir -p "$dir/framework/low" "$dir/framework/mid" "$dir/framework/side" "$dir/base" \
             "$dir/top/tool"
    printf 'framework_layer(low)\nframework_layer(mid USES low)\nframework_layer(side USES low)\n' \
        >"$dir/framework/CMakeLists.txt"
    printf 'program_layer(base)\nprogram_layer(top/tool USES base APART main.cpp)\n' \
        >"$dir/CMakeLists.txt"
    printf '#pragma once\n' >"$dir/framework/low/a.h"
    printf '#pragma once\n#include "framework/low/a.h"\n' >"$dir/framework/mid/b.h"
    printf '#pragma once\n' >"$dir/framework/side/c.h"
    printf '#pragma once\n#include "framework/mid/b.h"\n' >"$dir/base/d.h"
    printf '#pragma once\n#include "base/d.h"\n' >"$dir/top/tool/e.h"
    printf '%s\n' "$3" >>"$dir/$2"
    echo "$dir"
}

# check_tree STATUS NAME DIR FILE: the script's status on DIR is STATUS, and a failure names
# FILE.
check_tree() {
    local out status=0
    out=$("$script" --check "$3" 2>&1) || status=$?
    if [ "$status" -ne "$1" ]; then
        echo "FAIL $2: status $status, expected $1"
        echo "$out"
        failed=1
    elif [ "$1" -ne 0 ] && ! grep -q "up: $4:" <<<"$out"; then
        echo "FAIL $2: $4 is not named"
        echo "$out"
        failed=1
    fi
}

expect() { # expect STATUS NAME FILE LINE
    check_tree "$1" "$2" "$(tree "$2" "$3" "$4")" "$3"
}

expect 0 down framework/mid/b.h '#include "framework/low/a.h"'
expect 0 within framework/mid/b.h '#include "framework/mid/b.h"'
expect 0 same-folder framework/mid/b.h '#include "b.h"'
expect 0 system framework/mid/b.h '#include <vector>'
expect 0 system-path framework/mid/b.h '#include <sys/stat.h>'
expect 0 angle-down framework/mid/b.h '#include <framework/low/a.h>'
expect 0 relative-down framework/mid/b.h '#include "../low/a.h"'
expect 0 folder-on-framework base/d.h '#include <framework/side/c.h>'
expect 0 folder-down top/tool/e.h '#include "base/d.h"'
expect 0 folder-relative-down top/tool/e.h '#include "../../base/d.h"'
expect 0 folder-umbrella base/d.h '#include "framework/framework.h"'
expect 1 up framework/low/a.h '#include "framework/mid/b.h"'
expect 1 sideways framework/side/c.h '#include "framework/mid/b.h"'
expect 1 angle-up framework/low/a.h '#include <framework/mid/b.h>'
expect 1 spaced-angle-up framework/low/a.h '  #  include <framework/mid/b.h>'
expect 1 relative-up framework/low/a.h '#include "../mid/b.h"'
expect 1 relative-out framework/low/a.h '#include "../../base/d.h"'
expect 1 relative-above-tree framework/low/a.h '#include "../../../x.h"'
expect 1 umbrella-in-layer framework/low/a.h '#include "framework/framework.h"'
expect 1 outside framework/low/a.h '#include "app/main.h"'
expect 1 framework-to-folder framework/mid/b.h '#include "base/d.h"'
expect 1 framework-to-folder-angle framework/mid/b.h '#include <base/d.h>'
expect 1 unknown framework/low/a.h '#include "framework/nowhere/x.h"'
expect 1 folder-up base/d.h '#include "top/tool/e.h"'
expect 1 folder-angle-up base/d.h '#include <top/tool/e.h>'
expect 1 folder-relative-up base/d.h '#include "../top/tool/e.h"'
expect 1 folder-to-nothing base/d.h '#include "nowhere/x.h"'

# The edge lines count includes between layers; a folder's includes of the framework count as
# one edge.
dir=$(tree count framework/mid/b.h '#include "framework/low/a.h"')
out=$("$script" "$dir")
for line in '^mid -> low +2$' '^base -> framework +1$' '^top/tool -> base +1$'; do
    if ! grep -Eq "$line" <<<"$out"; then
        echo "FAIL count: no line matching $line"
        echo "$out"
        failed=1
    fi
done

# A scratch copy of the tree as the script reads it: the CMake files that give the layers and
# every header and source of the framework and the program's folders.
copy=$scratch/copy
mkdir "$copy"
(cd "$source_dir" &&
    find CMakeLists.txt framework colour persist resources samples app tools/huepal \
         -maxdepth 2 -type f \( -name '*.h' -o -name '*.cpp' -o -name CMakeLists.txt \) \
         -exec cp --parents -t "$copy" {} +)
check_tree 0 real-tree "$copy" -

# plant NAME FILE LINE: LINE added to FILE of a fresh copy fails the check, naming FILE.
plant() {
    local dir=$scratch/planted-$1
    cp -a "$copy" "$dir"
    [ -f "$dir/$2" ] || { echo "FAIL $1: no $2 in the tree"; failed=1; return; }
    printf '%s\n' "$3" >>"$dir/$2"
    check_tree 1 "$1" "$dir" "$2"
    rm -rf "$dir"
}

plant header-no-source-includes framework/events/scripted_event_source.h \
    '#include "framework/program/program.h"'
plant angle framework/core/point.h '#include <framework/views/view.h>'
plant relative framework/events/event.h '#include "../views/view_constants.h"'
plant framework-to-program framework/views/view.h '#include "colour/variant.h"'
plant folder-cycle colour/variant.cpp '#include "app/globals.h"'
plant folder-relative colour/variant.h '#include "../app/globals.h"'
plant folder-angle persist/palette_text.h '#include <samples/sample_window.h>'
plant sibling-folders persist/configuration_file.cpp '#include "resources/commands.h"'
plant app-on-huepal app/main.cpp '#include "tools/huepal/commands.h"'
exit "$failed"

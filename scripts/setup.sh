#!/usr/bin/env bash
# Installs what the build and the tests need, when it is missing (Debian packages).
set -euo pipefail
need=()
have() { dpkg -s "$1" >/dev/null 2>&1; }
for pkg in cmake ninja-build g++ clang libclang-rt-14-dev libgtest-dev libgmock-dev \
           libbenchmark-dev libncurses-dev ncurses-term tmux screen \
           librsvg2-bin libxml2-utils zlib1g-dev \
           xterm xvfb xfonts-base xauth xdotool valgrind \
           groff-base man-db dpkg-dev file binutils util-linux \
           rxvt-unicode stterm mlterm lintian chromium ccache; do
    have "$pkg" || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
    echo "installing: ${need[*]}"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}"
fi

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# scripts/run hands the game the arguments it was given: a copy of the script in a folder whose
# setup, build and game only say what they were asked.
set -euo pipefail
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/scripts" "$work/bin" "$work/build-release/bin"
cp "$source_dir/scripts/run" "$work/scripts/run"
printf '#!/bin/sh\n' >"$work/scripts/setup"
printf '#!/bin/sh\n' >"$work/bin/cmake"
printf '#!/bin/sh\nfor a in "$@"; do echo "[$a]"; done\n' >"$work/build-release/bin/tictac"
chmod +x "$work/scripts/setup" "$work/bin/cmake" "$work/build-release/bin/tictac"
check() {
    local expected=$1
    shift
    local got
    got=$(PATH="$work/bin:$PATH" "$work/scripts/run" "$@" | tr -d '\n')
    if [[ $got != "$expected" ]]; then
        echo "scripts/run $*: the game was given '$got', not '$expected'" >&2
        exit 1
    fi
}
check "" 
check "[--host]" --host
check "[--join][10.0.0.2:47811]" --join 10.0.0.2:47811
check "[a b]" "a b"
echo "scripts/run passes its arguments on"

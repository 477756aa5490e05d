#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with the given options.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

(
    cd "$root"
    tools/install_packages.sh
    [[ -f build/release/build.ninja ]] || cmake --preset release -DQUILLOMAR_TESTS=OFF
    cmake --build --preset release --target quillomar
) >&2
exec "$root/build/release/quillomar" "$@"

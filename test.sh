#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds the release and runs every test under the sanitizers.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/install_packages.sh test
find src tools tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 64 clang-format-19 --dry-run --Werror

cmake --preset release -DQUILLOMAR_TESTS=ON
cmake --build --preset release --target quillomar quillomar-drive quillomar-levels quillomar-bench close-window
ln -sf build/release/compile_commands.json .

cmake --preset sanitize
cmake --build --preset sanitize
ctest --test-dir build/sanitize --parallel "$(nproc)" --output-on-failure --no-tests=error

tests/real_window.sh build/release

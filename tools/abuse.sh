#!/usr/bin/env bash
# The long forms of the abuse tests, under the sanitizers; docs/testing.md describes them.
# BUILD_DIR names a finished build to use in place of the sanitize preset.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

kind=${1:-}
build_dir=${BUILD_DIR:-build/sanitize}

build() {
    [[ -z ${BUILD_DIR:-} ]] || return 0
    tools/install_packages.sh test
    cmake --preset sanitize
    cmake --build --preset sanitize --target "$@"
}

# Runs the tests of tests/abuse whose names match, in their long form.
long_tests() {
    build abuse_tests
    export QUILLOMAR_LONG_ABUSE=1
    # Each test needs a process of its own. The games' logs go to a file.
    echo "The log is in $build_dir/abuse-$kind.log"
    "$build_dir/abuse_tests" --gtest_list_tests --gtest_filter="$1" |
        awk '/^[^ ]+\.( |$)/ { suite = $1 } /^  / { print suite $1 }' |
        xargs -P "${JOBS:-$(nproc)}" -I {} \
            "$build_dir/abuse_tests" --gtest_brief=1 --gtest_filter={} 2>"$build_dir/abuse-$kind.log"
}

fuzz() {
    local targets=("$@")
    ((${#targets[@]})) || mapfile -t targets < <(ls fuzz/corpus)
    build fuzzers
    printf '%s\n' "${targets[@]}" | xargs -P "${JOBS:-$(nproc)}" -I {} \
        fuzz/run.sh "$build_dir/fuzz-{}" -max_total_time="${FUZZ_SECONDS:-300}" -timeout=60
}

player() {
    build quillomar-random
    "$build_dir/quillomar-random" --jobs "${JOBS:-$(nproc)}" --seeds 40 --frames 25000
    "$build_dir/quillomar-random" --jobs "${JOBS:-$(nproc)}" --developer --seed 101 --seeds 16 --frames 12500
    "$build_dir/quillomar-random" --jobs "${JOBS:-$(nproc)}" --keys Q --seed 201 --seeds 16 --frames 12500
}

case $kind in
player) player ;;
kills) long_tests '*Kills.*' ;;
saves) long_tests '*Saves.*:FullDisk.*' ;;
servers) long_tests '*BadServers.*' ;;
fuzz) fuzz "${@:2}" ;;
*)
    echo "usage: tools/abuse.sh player | kills | saves | servers | fuzz [TARGET...]" >&2
    exit 2
    ;;
esac
echo "No fault found."

#!/usr/bin/env bash
# Runs a fuzzer on a scratch copy of its seeds: run.sh BUILD/fuzz-NAME [libFuzzer options].
# The input behind a finding is left beside the program.
set -euo pipefail
program=$1
name=${program##*/fuzz-}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/corpus"

# The game's log is closed. Leaks are looked for once, at the exit, since the running game keeps allocating.
if TMPDIR=$scratch "$program" -close_fd_mask=2 -detect_leaks=0 -max_len=4096 -len_control=10 -artifact_prefix="$program-" \
    "${@:2}" "$scratch/corpus" "$(dirname "$0")/corpus/$name" 2>"$scratch/log"; then
    echo "$name: $(grep DONE "$scratch/log")"
else
    tail -n 100 "$scratch/log"
    exit 1
fi

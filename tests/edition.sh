#!/usr/bin/env bash
# Usage: edition.sh DRIVER THEME. The driver's edition must reach level 1 in that theme.
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

printf 'wait 1\ndump\n' | "$1" --data-dir "$data" - | grep '"alive":true'
# Applying a theme stores the name of its backdrop.
tr -d ' \n' <"$data/files/StickyConfigValues.json" | grep -F "\"background\":{\"value\":\"$2\"}"

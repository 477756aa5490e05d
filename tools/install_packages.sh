#!/usr/bin/env bash
# Installs the Debian packages that are missing: those to play, and with "test" also those to test.
set -euo pipefail

packages=(clang-19 lld-19 cmake ninja-build ccache pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev fonts-quicksand libgl1-mesa-dri libopenal-dev libasound2-dev
    libbox2d-dev libimgui-dev libstb-dev libcurl4-openssl-dev ca-certificates nlohmann-json3-dev libfmt-dev
    libglm-dev libcli11-dev)
if [[ ${1:-} == test ]]; then
    packages+=(clang-format-19 clang-tidy-19 libclang-rt-19-dev llvm-19 libgtest-dev libgmock-dev
        libcpp-httplib-dev libbenchmark-dev xvfb xauth xdotool libx11-dev)
fi

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian; make sure that you have the equivalents of: ${packages[*]}" >&2
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing: ${missing[*]}" >&2
as_root=(env DEBIAN_FRONTEND=noninteractive)
((EUID == 0)) || as_root=(sudo "${as_root[@]}")
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

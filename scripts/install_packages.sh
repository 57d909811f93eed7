#!/usr/bin/env bash
# Installs whichever of packages.txt are missing. Off Debian it only names them.
set -euo pipefail
mapfile -t packages <"$(dirname "$0")/packages.txt"

if ! command -v apt-get >/dev/null || ! grep -qx 'ID=debian' /etc/os-release; then
    echo "This is not Debian. The build needs your system's equivalents of: ${packages[*]}"
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ $status == installed* ]] || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

echo "Installing: ${missing[*]}"
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# install-packages.sh ROLE...: installs those packages of packages.txt that have one of the roles and are missing.
set -euo pipefail
cd "$(dirname "$0")/.."

needed=()
while read -r role package; do
    if [[ " $* " == *" $role "* ]]; then needed+=("$package"); fi
done <packages.txt

if ! command -v apt-get >/dev/null; then
    echo "There is no apt here. Trying the build, which needs the equivalents of: ${needed[*]}"
    exit 0
fi

missing=()
for package in "${needed[@]}"; do
    if [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null) != installed* ]]; then
        missing+=("$package")
    fi
done
if ((${#missing[@]} == 0)); then exit 0; fi

echo "Installing: ${missing[*]}"
as_root=()
if ((EUID != 0)); then as_root=(sudo); fi
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"

# Shared by the tests of the tools, which run in a scratch folder.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# expect STATUS PATTERN COMMAND...: the command exits with STATUS, and its standard error matches PATTERN.
expect() {
    local status=0
    "${@:3}" >stdout 2>stderr || status=$?
    if ((status != $1)) || ! [[ $(<stderr) =~ $2 ]]; then
        echo "${*:3}: expected status $1 and '$2', got status $status and: $(<stderr)"
        exit 1
    fi
}

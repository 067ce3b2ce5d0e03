# shellcheck shell=bash
# What the scripts share. Sourcing it sets `root` to the top of the repository.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() {
    printf '==> %s\n' "$*" >&2
}

# needed_packages play|test
needed_packages() {
    awk -v purpose="$1" '$0 == "[test]" && purpose != "test" { exit } /^[a-z]/ { print $1 }' "$root/scripts/packages.txt"
}

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# install_missing_packages play|test
install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian; assuming that the counterparts of scripts/packages.txt are installed"
        return
    fi
    local package missing=()
    for package in $(needed_packages "$1"); do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build <preset> [targets...]; with no target, everything
build() (
    cd "$root"
    local preset=$1
    shift
    say "Building ${*:-everything} ($preset)"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --target "${@:-all}"
)

# run_tests <preset> [ctest options...]
run_tests() (
    cd "$root"
    say "Testing ($1)"
    ctest --parallel "$(nproc)" --no-tests=error --preset "$@"
)

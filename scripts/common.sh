# shellcheck shell=bash
# The steps that the project's commands share. They work from any folder and leave the working folder alone.

set -euo pipefail

root=$(dirname "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")")

announce() { printf '== %s\n' "$*" >&2; }

fail() {
    printf '%s\n' "$*" >&2
    exit 1
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# listed_packages SECTION...
listed_packages() {
    awk -v wanted=" $* " '
        /^\[/ { taken = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        taken && /^[a-z0-9]/ { print $1 }' "$root/packages.txt"
}

# install_packages SECTION...
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        announce "This is not Debian: install the equivalents of packages.txt yourself"
        return
    fi
    local missing
    mapfile -t missing < <(listed_packages "$@" | grep -vxFf <(
        dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p'))
    ((${#missing[@]} > 0)) || return 0

    ((EUID == 0)) || command -v sudo >/dev/null ||
        fail "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}"
    announce "Installing ${missing[*]}"
    # One unreachable source need not matter; if it does, the next command says so.
    as_root apt-get update || true
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    announce "Building ($preset)"
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset"
    cmake --build "$root/build/$preset" --target "${@:-all}"
}

bake() {
    announce "Baking"
    "$root/build/release/bake"
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    local preset=$1
    shift
    announce "Testing ($preset)"
    # Tests draw in software and never open a window, so that they see the same pictures everywhere.
    SDL_VIDEODRIVER=offscreen LIBGL_ALWAYS_SOFTWARE=1 ctest --test-dir "$root/build/$preset" \
        --parallel "$(nproc)" --progress --output-on-failure --no-tests=error "$@"
}

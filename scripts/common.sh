# Shared by the scripts beside it: moves to the project's root and offers the steps below.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages [package...]: installs what is missing of packages.txt and of the given ones.
install_packages() {
    local wanted missing sudo=()
    wanted=$(printf '%s\n' "$@" | cat packages.txt - | grep -v '^\s*\(#\|$\)' | sort -u)
    if ! command -v apt-get >/dev/null; then
        echo "No apt here. The build needs the equivalents of these Debian packages:" $wanted >&2
        return
    fi
    missing=$(comm -23 <(echo "$wanted") <(
        dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    [ -n "$missing" ] || return 0
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    echo "Installing:" $missing >&2
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends $missing
}

# build <preset> [target...]: configures the preset when it is new, then builds.
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

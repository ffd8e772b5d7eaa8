# Shared by the scripts; source it.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages NAME...: installs those that are missing.
install_packages() {
    local missing=() package sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID == 0)); then
        echo "Installing ${missing[*]}"
    else
        echo "Installing ${missing[*]}; this needs sudo"
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: installs what is needed, then configures and builds.
build() {
    local preset=$1 packages
    shift
    mapfile -t packages < <(grep -vE '^(#|$)' "$root/scripts/packages.txt")
    install_packages "${packages[@]}"
    (cd "$root" && cmake --preset "$preset" --log-level=WARNING >/dev/null &&
        cmake --build --preset "$preset" --target "${@:-all}")
}

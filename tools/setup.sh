# Shared by ./run, ./test and .ci/run: installs what is missing and builds. Source it from the project's root.

game_packages=(
    g++ cmake ninja-build ccache mold pkg-config librsvg2-bin ca-certificates fonts-noto-cjk fonts-smiley-sans
    fonts-noto-color-emoji libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libunibreak-dev
    libutf8proc-dev libx11-dev libtheora-dev libogg-dev libbox2d-dev libsqlite3-dev nlohmann-json3-dev
    libtsl-ordered-map-dev libcsv-dev libpugixml-dev
    libcurl4-openssl-dev libssl-dev libmicrohttpd-dev zlib1g-dev libbrotli-dev libfmt-dev libspdlog-dev libcli11-dev
    libglm-dev
)
test_packages=(libgtest-dev libgmock-dev clang-format python3 python3-numpy vorbis-tools sqlite3 iproute2)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian. Going on in the hope that the equivalents of these are installed: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "Install these as root, then try again: ${missing[*]}" >&2; exit 1; }
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

build() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build "build/$1" >&2
}

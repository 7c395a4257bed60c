# The Debian 12 packages that Baize needs, and a way to install the missing ones. Sourced by the other scripts.

packages_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

PLAY_PACKAGES=(
  g++ cmake ninja-build pkg-config
  nettle-dev nlohmann-json3-dev libsqlite3-dev libsqlitecpp-dev
  libgl-dev libxcb1-dev qt6-declarative-dev qt6-svg-dev qt6-multimedia-dev qt6-qpa-plugins
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-layouts qml6-module-qtquick-templates
  qml6-module-qtqml-workerscript
  fonts-inter fonts-noto-cjk
)
DEVELOPER_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev)
TEST_PACKAGES=(acl clang-format openssl python3 sqlite3 xvfb xauth xdotool appstream desktop-file-utils)

# Prints those of the given packages that are not installed, one a line.
missing_packages() {
  local package
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || echo "$package"
  done
}

install_missing() {
  local missing=() as_root=()
  mapfile -t missing < <(missing_packages "$@")
  ((${#missing[@]})) || return 0
  if ! command -v apt-get >/dev/null; then
    echo "No apt-get here. Going on in the hope that this system has its own form of: ${missing[*]}" >&2
    return 0
  fi
  if ((EUID != 0)) && ! command -v sudo >/dev/null; then
    echo "Installing packages needs root, and there is no sudo here: as root, run" \
      "apt-get install --no-install-recommends ${missing[*]}; then run this again" >&2
    return 1
  fi
  echo "Installing ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  # apt keeps a package asked for by name until it is removed by name: the list says which were asked for here.
  mkdir -p "$packages_root/build"
  printf '%s\n' "${missing[@]}" >>"$packages_root/build/installed-packages.txt"
}

#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Pelkora need.
# Does nothing when every package is already present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libglib2.0-dev libxcb1-dev libxcb-damage0-dev shared-mime-info
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  fonts-dejavu-core fonts-liberation2
  xvfb xauth xdotool x11-utils openbox libsm-dev libice-dev dbus-daemon
  debhelper lintian desktop-file-utils appstream imagemagick
  weston xwayland qt6-wayland
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive

# Runs apt-get; while another install or an automatic update holds the
# package manager's lock, says so and tries again every 5 s, for up to five
# minutes. Any other failure ends the setup at once.
apt_get() {
  local log status attempt
  log=$(mktemp)
  for attempt in $(seq 60); do
    status=0
    "${sudo_cmd[@]}" apt-get "$@" 2>"$log" || status=$?
    cat "$log" >&2
    if ((status == 0)) || ! grep -qiE 'could not get lock|unable to acquire the dpkg frontend lock|unable to lock' "$log"; then
      rm -f "$log"
      return "$status"
    fi
    ((attempt == 1)) && echo "setup: another program is installing or updating packages; waiting for it (up to five minutes)" >&2
    sleep 5
  done
  rm -f "$log"
  echo "setup: the package manager stayed busy for five minutes; try again when it is done" >&2
  return "$status"
}

apt_get update -q
apt_get install -y -q --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# scripts/setup.sh waits while another install or an automatic update holds
# the package manager's lock, saying so, and fails at once on any other
# failure. apt-get, dpkg-query, sudo and sleep are stand-ins here.
set -euo pipefail
SOURCE=${1:?usage: $0 SOURCE-DIRECTORY}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

mkdir -p "$WORK/bin"
# No package is installed.
printf '#!/bin/sh\nexit 1\n' >"$WORK/bin/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' >"$WORK/bin/sudo"
printf '#!/bin/sh\nexit 0\n' >"$WORK/bin/sleep"
# Records each call; refuses the first $LOCKED calls with apt's lock message,
# or every call with another error when $BROKEN is set.
cat >"$WORK/bin/apt-get" <<SCRIPT
#!/bin/sh
echo "\$1" >>"$WORK/calls"
if [ -n "\${BROKEN:-}" ]; then
  echo "E: Unable to locate package qt6-base-dev" >&2
  exit 100
fi
if [ "\$(wc -l <"$WORK/calls")" -le "\$LOCKED" ]; then
  echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (unattended-upgr)" >&2
  exit 100
fi
SCRIPT
chmod 755 "$WORK/bin/"*

# locked broken: status, apt-get calls, whether it said it waits
cases=(
  "2 |0|update update update install|waits"
  "0 |0|update install|"
  "70 |100|$(printf 'update %.0s' $(seq 60) | sed 's/ $//')|waits"
  "0 1|100|update|"
)
for case in "${cases[@]}"; do
  IFS='|' read -r settings status calls waits <<<"$case"
  read -r locked broken <<<"$settings"
  rm -f "$WORK/calls"
  actual=0
  PATH=$WORK/bin:$PATH LOCKED=$locked BROKEN=${broken:-} bash "$SOURCE/scripts/setup.sh" >"$WORK/out" 2>&1 || actual=$?
  ((actual == status)) || fail "locked $locked times${broken:+, broken}: exit $actual, not $status: $(cat "$WORK/out")"
  [[ $(tr '\n' ' ' <"$WORK/calls" | sed 's/ $//') == "$calls" ]] ||
    fail "locked $locked times${broken:+, broken}: apt-get ran as: $(tr '\n' ' ' <"$WORK/calls")"
  if [[ -n $waits ]]; then
    grep -q 'waiting for it' "$WORK/out" || fail "locked $locked times: setup did not say it waits: $(cat "$WORK/out")"
  elif grep -q 'waiting' "$WORK/out"; then
    fail "locked $locked times${broken:+, broken}: setup said it waits"
  fi
done
echo "PASS: setup waits for the package manager's lock, up to its bound, and fails at once otherwise"

# A disk that hangs under one folder, for the tests sourced after lib.sh: a
# preloaded shim holds the calls under $HUNG while a flag file exists, and
# the program starts in that folder.
SHIM=${2:?usage: $0 PATH-TO-PELKORA PATH-TO-HANG-SHIM}
HUNG="$WORK/home/hung"
export PELKORA_HANG_FOLDER="$HUNG" PELKORA_HANG_FLAG="$WORK/hang"

# As lib.sh starts it, but in the folder that hangs, with the shim.
launch_pelkora() {
  export HOME="$WORK/home"
  unset XDG_CONFIG_HOME XDG_RUNTIME_DIR QT_QPA_PLATFORM
  (cd "$HUNG" && LD_PRELOAD="$SHIM" exec "$PELKORA") >"$WORK/pelkora.log" 2>&1 &
  APPPID=$!
}

# hang: from now on the calls under the folder wait.
hang() {
  rm -f "$PELKORA_HANG_FLAG.held"
  touch "$PELKORA_HANG_FLAG"
}

# wait_until_held WHAT: waits until a call of the program hangs.
wait_until_held() {
  for _ in $(seq 100); do
    [[ -e "$PELKORA_HANG_FLAG.held" ]] && return 0
    sleep 0.1
  done
  fail "$1 never reached the disk"
}

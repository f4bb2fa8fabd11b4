#!/usr/bin/env bash
# A session ending (SIGTERM) takes the program's usual way out.
source "$(dirname "$0")/lib.sh"
start_x
start_pelkora
kill -TERM "$APPPID"
expect_exit "after SIGTERM"
echo "PASS: SIGTERM ended the program"

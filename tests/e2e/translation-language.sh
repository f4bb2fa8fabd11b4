#!/usr/bin/env bash
# The program speaks the user's language: German under LANGUAGE=de or
# LC_MESSAGES=de_DE.UTF-8 (its File menu by its German access keys, the File
# Types dialog and its warning by their German captions, Qt's standard Yes
# button as "Ja"), and exactly its English texts under LANGUAGE=C.
source "$(dirname "$0")/lib.sh"

start_x
unset LC_ALL LANGUAGE LC_MESSAGES
export LANG=C.UTF-8

# environment, File menu key, Open File Type key, Yes key, Exit key, dialog, warning
cases=(
  "LANGUAGE=de|d|t|alt+j|e|Dateitypen|Pelkora - Dateitypen"
  "LC_MESSAGES=de_DE.UTF-8|d|t|alt+j|e|Dateitypen|Pelkora - Dateitypen"
  "LANGUAGE=C|f|o|alt+y|x|File Types|Pelkora - File Types"
)
for case in "${cases[@]}"; do
  IFS='|' read -r setting file open yes exit dialog warning <<<"$case"
  rm -rf "$WORK/home"
  mkdir -p "$WORK/home"
  printf 'gone\n' >"$WORK/home/gone.txt"
  export "${setting?}"
  start_pelkora
  activate

  # Delete asks; the Yes button answers to its access key in this language.
  choose_first_file
  xdotool key --clearmodifiers Delete
  question=$(wait_for_window "/gone.txt")
  activate_box "$question"
  xdotool key --clearmodifiers "$yes"
  for _ in $(seq 50); do
    [[ -e "$WORK/home/gone.txt" ]] || break
    sleep 0.1
  done
  [[ ! -e "$WORK/home/gone.txt" ]] || fail "$setting: $yes did not answer Yes"
  wait_until_gone "/gone.txt"

  # File > Open File Type, a blank refused with a warning, the dialog cancelled.
  activate
  press_for_menu "alt+$file"
  press_in_menu "$open"
  box=$(wait_for_window "^$dialog")
  activate_box "$box"
  xdotool key --clearmodifiers space
  answer_box "^$warning"
  xdotool key --clearmodifiers Escape
  wait_until_gone "^$dialog"

  # File > Exit.
  activate
  press_for_menu "alt+$file"
  xdotool key --clearmodifiers "$exit"
  expect_exit "$setting: after File > Exit"
  unset "${setting%%=*}"
done
echo "PASS: German under LANGUAGE=de and LC_MESSAGES=de_DE.UTF-8, English under LANGUAGE=C"

#!/usr/bin/env bash
# resume-lab.sh <suite data folder> [<kept folder>]
# Hands a kept lab to the next start of Strovan, as a lab is handed in: its
# topology in load.txt, its note as load.ini. Without a folder, the lab
# kept/resume.ini names (the newest); with one, that folder's own files,
# wherever the folder now is (renamed, copied from another machine): its
# note names its files relative to itself, or, written by an older version,
# where they were first written; either way only the file names count.
set -euo pipefail
suite="$1"
folder="${2:-}"

if [ -z "$folder" ]; then
  note="$suite/kept/resume.ini"
  if [ ! -f "$note" ]; then
    echo "Nothing to resume: no stop has kept the devices yet ($note is missing)." >&2
    exit 1
  fi
  folder="$(dirname "$(sed -n 's/^LoadNWC=//p' "$note" | tr -d '\r' | head -n 1)")"
else
  note="$folder/resume.ini"
  if [ ! -f "$note" ]; then
    echo "Not resumed: $folder is no kept lab (it holds no resume.ini; the kept labs are the folders under $suite/kept)." >&2
    exit 1
  fi
fi

# Each file the note names, taken from the folder itself.
handed="[General]"$'\r\n'
for key in Top LoadNWC Startup; do
  value="$(sed -n "s/^$key=//p" "$note" | tr -d '\r' | head -n 1)"
  [ -n "$value" ] && handed+="$key=$folder/${value##*/}"$'\r\n'
done
# The devices whose saved configurations the folder holds, as the note says.
saved="$(sed -n 's/^Saved=//p' "$note" | tr -d '\r' | head -n 1)"
grep -q '^Saved=' "$note" && handed+="Saved=$saved"$'\r\n'
mkdir -p "$suite"
top="$(printf '%s' "$handed" | sed -n 's/^Top=//p' | tr -d '\r')"
[ -n "$top" ] && printf '%s\n' "$top" > "$suite/load.txt"
printf '%s' "$handed" > "$suite/load.ini"
echo "Starting again from $folder/r.nwc"

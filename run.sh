#!/usr/bin/env bash
# Install what is missing, build Strovan and the programs it starts, and start
# it on the bundled sample topology. With no display, Strovan runs headless and
# its consoles are reached by telnet on loopback. ./test.sh builds and runs
# every test.

suite="${TESSELT_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/tesselt}"
usage="./run.sh [--resume [<kept folder>]] [DEFAULT | /J | /K]"

# Every word is settled before anything is installed, built, started or
# written: a start refused, or --help, leaves the suite data folder as it was.
for argument in "$@"; do
  case "$argument" in
    --help | -h)
      cat <<EOF
Usage: $usage
  (nothing)               install what is missing, build Strovan and the programs it starts, and
                          start it on the bundled sample topology (headless when there is no display)
  --resume                start again from the lab the last stop kept ($suite/kept/resume.ini)
  --resume <kept folder>  start again from that kept lab: a folder under $suite/kept,
                          or a copy of one (a relative name is taken from where you type it)
  DEFAULT                 handed to Strovan: the neutral edition, its captions name no maker
  /J or /K                handed to Strovan: Japanese or Korean, kept for the next starts
  --help, -h              print this and end
./test.sh builds and runs every test.
EOF
      exit 0
      ;;
  esac
done

# --resume <folder>: the folder is taken from where the user typed its name,
# and a name that is no kept lab is refused before anything is built or
# started (a word that is Strovan's own command line is no folder).
resume=""
resume_folder=""
if [ "${1:-}" = "--resume" ]; then
  resume=yes
  shift
  if [ -n "${1:-}" ]; then
    case "$1" in
      -* | DEFAULT | /[JjKk] | \\[JjKk]) ;;
      *)
        typed="$1"
        shift
        case "$typed" in /*) resume_folder="$typed" ;; *) resume_folder="$PWD/$typed" ;; esac
        why=""
        if [ ! -f "$resume_folder/resume.ini" ]; then
          if [ -d "$resume_folder" ]; then why="it holds no resume.ini"; else why="there is no such folder"; fi
        else
          # kept/ itself, or a copy of it, holds the note that names the newest
          # lab in a folder of its own: its set is not beside the note.
          set_named="$(sed -n 's/^LoadNWC=//p' "$resume_folder/resume.ini" | tr -d '\r' | head -n 1)"
          lab_named="$(basename "$(dirname "$set_named")")"
          if [ "$resume_folder" -ef "$suite/kept" ] ||
             { [ "$set_named" != "${set_named##*/}" ] && [ ! -f "$resume_folder/${set_named##*/}" ] &&
               [ -f "$resume_folder/$lab_named/resume.ini" ]; }; then
            why="it is the folder that holds the kept labs, not one of them; ./run.sh --resume alone starts again from the newest"
          fi
        fi
        if [ -n "$why" ]; then
          echo "Not resumed: $typed is no kept lab ($why). The kept labs are the folders under $suite/kept." >&2
          exit 1
        fi
        resume_folder="$(cd "$resume_folder" && pwd)"
        ;;
    esac
  fi
fi
# What is left is Strovan's whole command line: nothing, DEFAULT or one
# language switch.
case "$*" in
  "" | DEFAULT | /[JjKk] | \\[JjKk]) ;;
  *)
    echo "run.sh: it does not take '$*'. Usage: $usage (./run.sh --help says more); nothing was started." >&2
    exit 2
    ;;
esac

cd "$(dirname "$0")"
source scripts/setup-common.sh
tesselt_install "${TESSELT_RUN_PACKAGES[@]}"
# The programs and the data they read only; the tests are ./test.sh's.
tesselt_build tesselt_programs

bin=build/bin
if [ -x "$bin/strovan" ]; then
  # While a Strovan runs for this data folder (it holds the lock), a start only
  # says where that one serves and ends: it is handed nothing, so no hand-in of
  # its own is left for the next start to open instead of handing over.
  lock="$suite/Tesselt-Strovan.lock"
  if [ -e "$lock" ] && command -v flock >/dev/null && ! flock -n "$lock" true 2>/dev/null; then
    exec "$bin/strovan" "$@"
  fi
  # Hand Strovan the bundled sample topology, as Topocraft and Drillbook hand
  # theirs (load.txt in the suite data folder), unless something else is handed in.
  # --resume: start again from what the last stop (Ctrl-C) kept, by handing its
  # topology and configuration set to this start as a lab is handed in.
  # --resume <folder>: from an earlier kept lab (a folder under kept/).
  if [ -n "$resume" ]; then
    scripts/resume-lab.sh "$suite" "$resume_folder"
  fi
  if [ -f "$bin/sample.top" ] && [ ! -e "$suite/load.txt" ]; then
    mkdir -p "$suite" && printf '%s\n' "$(pwd)/$bin/sample.top" > "$suite/load.txt"
  fi
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    export QT_QPA_PLATFORM=offscreen
    echo "No display: Strovan runs headless and says the port to reach its consoles with telnet"
    echo "(portnum of [tesselttest/Strovan] in settings.ini, 23 by default). Ctrl-C stops it."
  fi
  exec "$bin/strovan" "$@"
fi

echo
echo "Strovan itself is not built yet. What this build gives you now:"
ls -1 "$bin" 2>/dev/null | sed 's/^/  build\/bin\//'
echo "Run ./test.sh to run every test."

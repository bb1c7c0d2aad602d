#!/usr/bin/env bash
# Install what is missing, build, and start Strovan on the bundled sample topology.
# With no display, Strovan runs headless and its consoles are reached by telnet on loopback.

# --resume <folder>: the folder is taken from where the user typed its name,
# and a name that is no kept lab is refused before anything is built or
# started (a word that is Strovan's own command line is no folder).
resume_folder=""
if [ "${1:-}" = "--resume" ] && [ -n "${2:-}" ]; then
  case "$2" in
    -* | DEFAULT | /[JjKk] | \\[JjKk]) ;;
    *)
      case "$2" in /*) resume_folder="$2" ;; *) resume_folder="$PWD/$2" ;; esac
      if [ ! -f "$resume_folder/resume.ini" ]; then
        if [ -d "$resume_folder" ]; then why="it holds no resume.ini"; else why="there is no such folder"; fi
        echo "Not resumed: $2 is no kept lab ($why). The kept labs are the folders under" \
             "${TESSELT_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/tesselt}/kept." >&2
        exit 1
      fi
      resume_folder="$(cd "$resume_folder" && pwd)"
      ;;
  esac
fi
cd "$(dirname "$0")"
source scripts/setup-common.sh
tesselt_install "${TESSELT_RUN_PACKAGES[@]}"
tesselt_build

bin=build/bin
if [ -x "$bin/strovan" ]; then
  # Hand Strovan the bundled sample topology, as Topocraft and Drillbook hand
  # theirs (load.txt in the suite data folder), unless something else is handed in.
  suite="${TESSELT_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/tesselt}"
  # While a Strovan runs for this data folder (it holds the lock), a start only
  # says where that one serves and ends: it is handed nothing, so no hand-in of
  # its own is left for the next start to open instead of handing over.
  lock="$suite/Tesselt-Strovan.lock"
  if [ -e "$lock" ] && command -v flock >/dev/null && ! flock -n "$lock" true 2>/dev/null; then
    if [ "${1:-}" = "--resume" ]; then
      shift
      [ -n "$resume_folder" ] && shift
    fi
    exec "$bin/strovan" "$@"
  fi
  # --resume: start again from what the last stop (Ctrl-C) kept, by handing its
  # topology and configuration set to this start as a lab is handed in.
  # --resume <folder>: from an earlier kept lab (a folder under kept/).
  if [ "${1:-}" = "--resume" ]; then
    shift
    [ -n "$resume_folder" ] && shift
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

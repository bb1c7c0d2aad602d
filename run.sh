#!/usr/bin/env bash
# Install what is missing, build, and start Strovan on the bundled sample topology.
# With no display, Strovan runs headless and its consoles are reached by telnet on loopback.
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
      [ -n "${1:-}" ] && [ -d "$1" ] && shift
    fi
    exec "$bin/strovan" "$@"
  fi
  # --resume: start again from what the last stop (Ctrl-C) kept, by handing its
  # topology and configuration set to this start as a lab is handed in.
  # --resume <folder>: from an earlier kept lab (a folder under kept/).
  if [ "${1:-}" = "--resume" ]; then
    shift
    resume="$suite/kept/resume.ini"
    if [ -n "${1:-}" ] && [ -d "$1" ]; then
      resume="$1/resume.ini"
      shift
    fi
    if [ ! -f "$resume" ]; then
      echo "Nothing to resume: no stop has kept the devices yet ($resume is missing)." >&2
      exit 1
    fi
    top="$(sed -n 's/^Top=//p' "$resume" | tr -d '\r')"
    [ -n "$top" ] && printf '%s\n' "$top" > "$suite/load.txt"
    cp "$resume" "$suite/load.ini"
    echo "Starting again from $(sed -n 's/^LoadNWC=//p' "$resume" | tr -d '\r')"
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

# Sourced by run.sh and test.sh: install what is missing, then configure and build.
set -euo pipefail

TESSELT_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-pdf-dev libqt6opengl6-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libtelnet-dev telnet expect
  libvterm-dev
  libssl-dev
)

# Only for showing the windows (and measuring them in the window tests): the faces
# the layouts' fonts are mapped to (platform/ui/fonts.cpp): Liberation for the
# Western faces, IPA Gothic and Noto CJK for the Japanese and Korean captions.
TESSELT_RUN_PACKAGES=(fonts-noto-cjk fonts-liberation2 fonts-ipafont-gothic)

tesselt_missing_packages() {
  local missing=() p
  for p in "${TESSELT_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  printf '%s\n' "${missing[@]}"
}

# tesselt_install [extra packages...]
tesselt_install() {
  local missing
  mapfile -t missing < <(tesselt_missing_packages "$@" | sed '/^$/d')
  [ "${#missing[@]}" -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  # ccache only speeds builds up; never fail over it.
  command -v ccache >/dev/null || "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq ccache || true
}

# tesselt_build [targets...]: every target, or only those named.
tesselt_build() {
  # Paths relative to the checkout, so ccache serves a clone in another folder too.
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$(pwd)}"
  cmake --preset default >/dev/null
  if [ "$#" -gt 0 ]; then
    cmake --build --preset default --target "$@" -- -j"$(nproc)"
  else
    cmake --build --preset default -- -j"$(nproc)"
  fi
}

#!/usr/bin/env bash
# Install what is missing, build, and run every test.
cd "$(dirname "$0")"
source scripts/setup-common.sh
# The window tests measure the windows in the fonts the programs are shown in.
tesselt_install "${TESSELT_RUN_PACKAGES[@]}"
tesselt_build
ctest --preset default -j"$(nproc)"

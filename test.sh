#!/usr/bin/env bash
# Install what is missing, build, and run every test.
cd "$(dirname "$0")"
source scripts/setup-common.sh
tesselt_install
tesselt_build
ctest --preset default -j"$(nproc)"

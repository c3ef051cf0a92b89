#!/usr/bin/env bash
# Runs a test program on a virtual X server of its own; skipped (77) when Xvfb
# is not installed (KORVESSA_WITH_XVFB=1 tools/setup.sh adds it).
set -euo pipefail
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "skipped: xvfb-run is not installed (apt-get install xvfb)"
  exit 77
fi
export KORVESSA_UNDER_XVFB=1
LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/x11_leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS
# -a takes the first free display from 120 on, clear of the idle-cost run's.
exec xvfb-run -a -n 120 "$@"

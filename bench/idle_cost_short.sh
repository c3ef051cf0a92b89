#!/usr/bin/env bash
# A short walk of the idle-cost tool under Xvfb, for ./check; skipped when Xvfb is not installed.
set -euo pipefail
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "idle_cost skipped: xvfb-run is not installed (apt-get install xvfb)"
  exit 77
fi
exec xvfb-run -a "$1" --quick --seconds 0.5 --settle 0.3

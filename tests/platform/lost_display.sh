#!/usr/bin/env bash
# The game on an X server that goes away under it: it ends with its own one
# line and status 1, not Xlib's lines and exit. Skipped (77) without Xvfb.
# usage: lost_display.sh PROGRAM
set -u
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "skipped: Xvfb is not installed (apt-get install xvfb)"
  exit 77
fi
scratch=$(mktemp -d)
trap 'kill "$server" 2>/dev/null; rm -rf "$scratch"' EXIT
# -displayfd: the server takes a free display and writes its number.
Xvfb -displayfd 3 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
server=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "Xvfb did not start"; exit 1; }
DISPLAY=":$(cat "$scratch/display")" SDL_AUDIODRIVER=dummy "$1" 2>"$scratch/err" &
game=$!
# Once it holds a connection (a socket), a second more for its window.
for _ in $(seq 300); do
  ls -l "/proc/$game/fd" 2>/dev/null | grep -q socket && break
  sleep 0.1
done
sleep 1
kill "$server"
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$game" 2>/dev/null; then
  kill -KILL "$game"
  echo "FAILED: the game went on with its display gone"
  exit 1
fi
wait "$game"
status=$?
want="korvessa: the connection to the display is lost, and the game cannot go on"
if [ "$status" -ne 1 ] || [ "$(tail -n 1 "$scratch/err")" != "$want" ]; then
  echo "FAILED: status $status, and on stderr:"
  cat "$scratch/err"
  exit 1
fi
echo "ended with status 1 and its own line"

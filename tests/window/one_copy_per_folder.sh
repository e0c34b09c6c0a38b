#!/usr/bin/env bash
# One copy of the game at a time on a data folder: it sweeps what the writes of killed runs left,
# a second copy says so in one line and exits, and a killed copy holds nothing back. The argument
# is the build folder.
set -euo pipefail
build=$1
data=$(mktemp -d)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
game=
trap 'if [ -n "$game" ]; then kill -KILL "$game" 2>/dev/null || true; fi; rm -rf "$data"' EXIT
fail() {
  echo "$*" >&2
  exit 1
}

touch "$data/Thrennic117.json.4242.tmp"
"$build/quorlith" --data "$data" 2>/dev/null &
game=$!
for _ in $(seq 100); do
  [ -e "$data/Thrennic117.json.4242.tmp" ] || break
  sleep 0.1
done
[ ! -e "$data/Thrennic117.json.4242.tmp" ] || fail "the first copy left the leftover in place"

touch "$data/Quorlith3_zarn_so.json.4343.tmp"
status=0
message=$("$build/quorlith" --data "$data" 2>&1 >/dev/null) || status=$?
[ "$status" -eq 1 ] || fail "the second copy ended with $status"
[ "$(wc -l <<<"$message")" -eq 1 ] && [[ $message == *"already running"* ]] ||
  fail "the second copy said: $message"
[ -e "$data/Quorlith3_zarn_so.json.4343.tmp" ] || fail "the second copy swept the first one's files"

kill -KILL "$game"
wait "$game" 2>/dev/null || true
"$build/quorlith" --data "$data" 2>/dev/null &
game=$!
sleep 2
kill -0 "$game" 2>/dev/null || fail "the killed copy still keeps the next one out"

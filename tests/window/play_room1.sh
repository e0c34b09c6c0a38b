#!/usr/bin/env bash
# Plays the real window with real mouse events, from the splash to the win of room 1, and quits by
# the back key. Runs under xvfb-run; the argument is the build folder.
set -euo pipefail
build=$1
data=$(mktemp -d)
source "$(dirname "$0")/stage_in_window.sh"

# Where a target lies once drive has run the given commands.
target() {
  local path=$1
  shift
  printf '%s\n' "$@" state | "$build/drive" 2>/dev/null | tail -1 |
    jq -er --arg path "$path" 'first(.targets[] | select(.path | test($path))) | "tap \(.x) \(.y)"'
}
play=$(target playBtn 'wait 5000')
chapter=$(target 'chapter1$' 'wait 5000' "$play")
solution=$(echo solve | "$build/drive" --room 1 2>/dev/null | jq -er '.commands[]')
yes=$(target 'button1' 'key back' 'wait 1000')

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$build/quorlith" --data "$data" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$data"' EXIT
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Quorlith')
xdotool windowfocus --sync "$window"

# Waits are stretched, so that a slow machine has got as far as drive's clock. Taps are at points
# of the stage, whatever the size of the window.
perform() {
  while read -r verb x y; do
    case $verb in
      wait) sleep "$((x * 2))e-3" ;;
      tap)
        tap "$x" "$y"
        sleep 0.3
        ;;
    esac
  done
}
printf '%s\n' 'wait 5000' "$play" "$chapter" "$solution" | perform
jq -e '.curChapter == 1' "$data/Thrennic117.json"

xdotool key Escape
printf '%s\n' 'wait 1000' "$yes" | perform
timeout 30 tail --pid=$game -f /dev/null
wait $game

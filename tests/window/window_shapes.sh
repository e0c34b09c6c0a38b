#!/usr/bin/env bash
# Gives the real window other shapes and sizes than the stage's, without a window manager, and
# checks what it shows and where its taps land against drive's pictures of the same moments.
# Runs under xvfb-run on a screen of 1920 x 1080; the arguments are the build folder and a case:
#   first       the first window is three quarters of the screen, and the stage fills it
#   tall        a 4:3 window: bars above and below, and a tap through them reaches the stage
#   wide        a 21:9 window: bars left and right, and a tap on a bar touches nothing
#   fullscreen  --fullscreen, which no window manager carries out: the screen is filled all the same,
#               and the picture follows a later resize
#   huge        a window of 32767 x 32767 is held to its largest size, and the game goes on
set -euo pipefail
build=$1
case=$2
work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill "$game" 2>/dev/null || true; rm -rf "$work"' EXIT
source "$(dirname "$0")/stage_in_window.sh"

fail() {
  echo "$case: $*" >&2
  exit 1
}

# The menu, and the chapter strip that its Play button opens, as drive draws them.
play=(796 357)
printf '%s\n' 'wait 6000' "shot $work/menu.png" "tap ${play[*]}" 'wait 3000' "shot $work/chapters.png" |
  "$build/drive" >/dev/null 2>&1

start() {
  mkdir -p "$work/data"
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$build/quorlith" --data "$work/data" "$@" \
    >"$work/game.log" 2>&1 &
  game=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Quorlith')
}

# At the screen's corner, so that all of the window can be seen.
resize() {
  xdotool windowmove "$window" 0 0 windowsize "$window" "$1" "$2"
  sleep 2
}

shoot() { import -window "$window" "$work/$1.png"; }

# How far the stage's part of a shot lies from one of drive's pictures, from 0 (the same) to 1.
distance() {
  read -r px py pw ph <<<"$(place)"
  convert "$work/$1.png" -crop "${pw}x${ph}+${px}+${py}" +repage -resize '960x540!' "$work/stage.png"
  { compare -metric RMSE "$work/stage.png" "$work/$2.png" null: 2>&1 || true; } | sed 's/.*(\(.*\))/\1/'
}

# Whether the shot of that name, taken now, shows the first of drive's pictures and not the second.
shows() {
  local shot=$1 expected=$2 other=$3
  shoot "$shot"
  near=$(distance "$shot" "$expected")
  far=$(distance "$shot" "$other")
  awk -v near="$near" -v far="$far" 'BEGIN {exit !(near < 0.08 && near < far / 2)}'
}

# Waits for the window to show the first of drive's pictures, as a slow machine may make it wait.
awaits() {
  for _ in $(seq 60); do
    shows "$@" && { sleep 1; return; }
    sleep 1
  done
  fail "$1 does not show the $2: distance $near to it and $far to the $3"
}

# Shows the first picture still, some time after a tap that should have changed nothing.
stays() {
  sleep 3
  shows "$@" || fail "$1 shows the $2 no more: distance $near to it and $far to the $3"
}

# The brightest channel in a part of a shot given as WIDTHxHEIGHT+X+Y, from 0 to 1.
brightest() { convert "$work/$1.png" -crop "$2" +repage -format '%[fx:maxima]' info:; }

bars() {
  local shot=$1
  shift
  for area in "$@"; do
    awk -v level="$(brightest "$shot" "$area")" 'BEGIN {exit !(level < 0.02)}' ||
      fail "the bar $area of $shot is not plain"
  done
}

has_size() {
  [ "$(size)" = "$1 $2" ] || fail "the window is $(size), not $1 x $2"
}

case $case in
first)
  start
  has_size 1440 810
  awaits menu-first menu chapters
  ;;
tall)
  start
  resize 1440 1080
  awaits menu-tall menu chapters
  bars menu-tall 1440x130+0+0 1440x130+0+950
  tap "${play[@]}"
  awaits chapters-tall chapters menu
  ;;
wide)
  start
  resize 1920 823
  awaits menu-wide menu chapters
  bars menu-wide 220x823+0+0 220x823+1700+0
  # Stretched over the window, the stage would have its Play button under this point of the bar.
  tap --window 1800 544
  stays menu-wide-tapped menu chapters
  tap "${play[@]}"
  awaits chapters-wide chapters menu
  ;;
fullscreen)
  start --fullscreen
  has_size 1920 1080
  awaits menu-fullscreen menu chapters
  tap "${play[@]}"
  awaits chapters-fullscreen chapters menu
  # SDL still takes the window for a full screen one; the picture follows its real size all the same.
  resize 1440 1080
  awaits chapters-resized chapters menu
  bars chapters-resized 1440x130+0+0 1440x130+0+950
  ;;
huge)
  start
  awaits menu-first menu chapters
  resize 32767 32767
  kill -0 "$game" 2>/dev/null || fail "the game ended: $(tail -3 "$work/game.log")"
  has_size 7680 4320
  resize 1280 720
  awaits menu-huge menu chapters
  ;;
*) fail "no such case" ;;
esac

#!/usr/bin/env bash
# Where the stage lies in the real window, for the tests that tap it with a real mouse. Sourced;
# `window` is the id of the game's window.

size() { xdotool getwindowgeometry "$window" | awk -F'[ x]+' '/Geometry/ {print $3, $4}'; }

# Where the stage lies in the window: as large as fits with its proportions, centred.
place() {
  size | awk '{
    s = $1 / 960 < $2 / 540 ? $1 / 960 : $2 / 540
    w = int(960 * s + 0.5); h = int(540 * s + 0.5)
    print int(($1 - w) / 2), int(($2 - h) / 2), w, h
  }'
}

# Taps the window at a point of the stage, or at a point of the window with --window.
tap() {
  local x=$1 y=$2
  if [ "$x" != --window ]; then
    read -r px py pw ph <<<"$(place)"
    x=$((px + x * pw / 960))
    y=$((py + y * ph / 540))
  else
    x=$2 y=$3
  fi
  xdotool mousemove --window "$window" "$x" "$y" click 1
}

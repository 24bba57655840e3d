#!/usr/bin/env bash
# The real program in a real window, by real events: from the title through the intro to the key of
# level 2, which cannot be reached without jumping.
# usage: xvfb-run window_test.sh BUILD_FOLDER
set -u
build=$1
scratch=$(mktemp -d)
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

"$build/nivalune" --data-dir "$scratch/data" --size 360x640 --seed 1 &
game=$!
trap 'kill $game ${beat:-} 2>/dev/null; wait; rm -rf "$scratch"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Nivalune$') || exit 1
xdotool windowfocus "$window" mousemove --window "$window" 180 320

# Reads a copy of the save, since starting a game writes to it.
saved() {
  mkdir -p "$scratch/copy"
  cp "$scratch/data/wqmgamedata.dat" "$scratch/copy/" 2>/dev/null &&
    "$build/playtest" --data-dir "$scratch/copy" - <<<state | grep -q "$1"
}

# Repeats a command until the save holds that text.
repeat_until() {
  local wanted=$1 deadline=$((SECONDS + 300))
  shift
  until saved "$wanted"; do
    if ((SECONDS > deadline)) || ! kill -0 $game 2>/dev/null; then
      echo "the save never came to hold $wanted"
      exit 1
    fi
    "$@"
    sleep 0.4
  done
}

repeat_until '"introShown":true' xdotool key space
# A jump at a steady beat of about half a second clears level 2 whatever its phase, and Return
# retries after a fall. Checking the save takes longer than a beat, so the beat runs on its own.
(
  while kill -0 $game 2>/dev/null; do
    xdotool click 1 sleep 0.5 click 1 sleep 0.5 key Return
  done
) &
beat=$!
repeat_until '"currentLevel":3' sleep 1
kill $beat

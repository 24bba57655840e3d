#!/usr/bin/env bash
# A start refused for a bad setting is shown in a message box of the desktop too, and the game
# ends as soon as the player closes it.
# usage: xvfb-run message_box_test.sh BUILD_FOLDER
set -u
build=$1
scratch=$(mktemp -d)
unset SDL_VIDEODRIVER WAYLAND_DISPLAY
echo '{"server": ' >"$scratch/settings.json"

"$build/nivalune" --data-dir "$scratch" --size 360x640 2>"$scratch/said" &
game=$!
trap 'kill $game 2>/dev/null; wait; rm -rf "$scratch"' EXIT

# The line comes after the game's window has gone, so the window shown then is the box. xdotool
# does not find it by its name, so it is taken as the root's only child.
for ((i = 0; i < 600; ++i)); do
  [[ -s $scratch/said ]] && break
  sleep 0.1
done
root=$(xdotool search --maxdepth 0 --classname '')
for ((i = 0; i < 600; ++i)); do
  box=$(xdotool search --onlyvisible --maxdepth 1 --classname '' | grep -vx "$root" | head -1)
  [[ -n $box ]] && break
  sleep 0.1
done
if [[ -z $box ]]; then
  echo "no message box; the game said: $(cat "$scratch/said")"
  exit 1
fi
sleep 1
if ! kill -0 $game 2>/dev/null; then
  echo "the game ended without waiting for the box to be closed"
  exit 1
fi
xdotool windowfocus --sync "$box" key Return
timeout 30 tail --pid=$game -f /dev/null
wait $game
status=$?
said=$(cat "$scratch/said")
if ((status != 1)) || [[ $said != *"settings.json"* || $said == *$'\n'* ]]; then
  echo "expected status 1 and one line about settings.json, got $status: $said"
  exit 1
fi

#!/usr/bin/env bash
# An installed game, moved elsewhere, finds its pictures, sounds, levels and chats.
# usage: install_test.sh BUILD_FOLDER
set -eu
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/moved"
cd "$scratch/moved"
ls share/applications/nivalune.desktop share/icons/hicolor/*/apps/nivalune.png \
  share/doc/nivalune/licences/fonts-mplus.txt bin/nivalune >/dev/null

# playtest looks for its assets exactly as the game does.
cp "$build/playtest" bin/
cd /
{
  cat "$build/test-data/replays/002.txt"
  printf 'load Chat\nshot %s\n' "$scratch/chat.png"
} | "$scratch/moved/bin/playtest" --data-dir "$scratch/data" -

#!/usr/bin/env bash
# Each way of starting a program wrongly must give one clear line and a non-zero exit.
# usage: programs_test.sh BUILD_FOLDER
set -u
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch/data
failed=0

refuses() {
  local expected=$1 said
  shift
  if said=$(timeout 60 "$@" 2>&1) || [[ $said != *"$expected"* || $said == *$'\n'* ]] ||
    ((${#said} > 200)); then
    echo "$*: expected a failure with \"$expected\" on one short line, got: ${said:0:300}"
    failed=1
  fi
}

mkdir "$scratch/bad" "$scratch/bare" "$scratch/huge"
echo '{"server": ' >"$scratch/bad/settings.json"
# An unterminated text of 60 MB, which the line must not quote whole.
{
  printf '{"server": "'
  head -c 60000000 /dev/zero | tr '\0' a
} >"$scratch/huge/settings.json"
cp "$build/playtest" "$scratch/bare/"

refuses "unknown option --fast" "$build/nivalune" --fast
refuses "--size takes" "$build/nivalune" --size 720
refuses "--platform takes" "$build/playtest" --platform
refuses "display" "$build/nivalune"
refuses "settings.json" "$build/playtest" --data-dir "$scratch/bad" /dev/null
refuses "aaa..." "$build/playtest" --data-dir "$scratch/huge" /dev/null
refuses "unknown option --aaa" "$build/nivalune" "--$(printf 'a%.0s' {1..5000})"
refuses "assets" "$scratch/bare/playtest" /dev/null
refuses "line 3 (fly away): unknown command" "$build/playtest" - <<<$'# a comment\nwait 1\nfly away'
refuses "the scene is still" "$build/playtest" - <<<'until Nowhere 1'
"$build/playtest" - <<<$'key Space\ntap 10 10\nwait 0.5' || failed=1
exit $failed

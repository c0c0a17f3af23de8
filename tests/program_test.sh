#!/bin/sh
# Installs the build in $1, and tries the installed game from outside: it runs from anywhere, and
# answers whatever stops it with one line.
set -eu
scratch=$(mktemp -d)
trap 'kill ${running-} 2>/dev/null || true; rm -rf "$scratch"' EXIT
cmake --install "$1" --prefix "$scratch/prefix" >/dev/null
cd "$scratch"

unset DISPLAY WAYLAND_DISPLAY
export SDL_VIDEODRIVER=offscreen XDG_DATA_HOME="$scratch/home"
game=prefix/bin/lumenwick
assets=prefix/share/lumenwick/assets

# refuses CAUSE COMMAND...
refuses() {
  cause=$1 && shift
  status=0
  timeout 60 "$@" 2>said || status=$?
  if [ $status != 1 ] || [ "$(wc -l <said)" != 1 ] || ! grep -q -e "$cause" said; then
    echo "expected one line on \"$cause\" from $*, but got status $status and:" && cat said
    exit 1
  fi
}

refuses "--size" $game --size 640
refuses "--lang" $game --lang fr
refuses "no display" env -u SDL_VIDEODRIVER $game --data-dir elsewhere

$game --size 160x240 &
running=$!
until [ -f home/lumenwick/profile/progress.db ]; do kill -0 $running && sleep 0.1; done
refuses "already running" $game
kill $running && wait $running || [ $? = 143 ] # when it had no window yet
unset running

cp $assets/data/enemy enemy
echo "no table" >$assets/data/enemy
refuses "damaged asset .*data/enemy" $game --size 160x240
mv enemy $assets/data/enemy
rm $assets/fonts/kr.ttf
refuses "missing asset .*kr.ttf" $game
rm -r $assets
refuses "no assets" $game

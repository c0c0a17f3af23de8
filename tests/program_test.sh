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
rmdir elsewhere # made before the window, and left empty by its check

# Folders in which no progress could ever be kept are refused before the window opens, which
# without a display would say that instead. A path under the system's limit but over SQLite's is
# refused too, and leaves no trail of folders behind.
touch file
mkdir locked && chmod a-w locked
deep=$(printf 'deep/%.0s' $(seq 110))
for folder in file file/below /dev/null /proc/self "$(printf '%05000d' 0)" "$deep"; do
  refuses "cannot keep progress in $folder:" env -u SDL_VIDEODRIVER $game --data-dir "$folder"
done
[ ! -e deep ] || { echo "it made folders for a path too long" && exit 1; }
if [ "$(id -u)" != 0 ]; then
  refuses "cannot keep progress in locked: no file" env -u SDL_VIDEODRIVER $game --data-dir locked
fi
rm -r file locked

# A user with no home: progress must not land in the folder that the game was started from. Only a
# user namespace makes one without root, and a chroot allows none, so a test inside one goes without.
homeless="env -u HOME -u XDG_DATA_HOME unshare --user --map-user=54321 --map-group=54321"
if ! getent passwd 54321 >/dev/null && $homeless true 2>/dev/null; then
  refuses "no folder to keep progress in" $homeless $game --size 160x240
  [ -z "$(ls -A | grep -vx -e prefix -e said)" ] || { echo "it left files in its folder:" && ls && exit 1; }
  refuses "no display" $homeless env -u SDL_VIDEODRIVER $game --data-dir elsewhere
fi

$game --size 160x240 &
running=$!
until [ -f home/lumenwick/profile/progress.db ]; do kill -0 $running && sleep 0.1; done
# The same progress, whatever path reaches it: by a relative path, a linked folder, or a link to the
# file from another folder.
mkdir other && ln -s "$PWD/home/lumenwick/profile/progress.db" other/progress.db
ln -s home/lumenwick/profile linked
refuses "already running" $game
for folder in home/lumenwick/profile linked other; do
  refuses "already running" $game --data-dir $folder
done
kill $running && wait $running || [ $? = 143 ] # when it had no window yet
unset running
rm -r other linked

# A lock that cannot be taken is no reason to go on without one.
mkdir nowhere && ln -s /proc/progress.db nowhere/progress.db
refuses "cannot lock the progress in /proc/progress.db" $game --data-dir nowhere
rm -r nowhere

cp $assets/data/enemy enemy
echo "no table" >$assets/data/enemy
refuses "damaged asset .*data/enemy" $game --size 160x240
mv enemy $assets/data/enemy
rm $assets/fonts/kr.ttf
refuses "missing asset .*kr.ttf" $game
rm -r $assets
refuses "no assets" $game

#!/bin/sh
# Checks that in the sources under $1 no include runs upward, and that the libraries of the desktop
# stay in platform/.
set -eu
cd "$1"
status=0

# forbid FOLDERS PATTERN
forbid() {
  if grep -rnE "^#include [<\"]($2)" $1; then status=1; fi
}

below=""
above="engine app data progress world behaviours bosses services ui main"
for layer in engine "app data progress" world behaviours bosses services ui; do
  below="$below $layer"
  above=${above#"$layer "}
  forbid "$layer" "($(echo $above platform | tr ' ' '|'))/"
done
forbid platform "(app|data|progress|world|behaviours|bosses|services|ui|main)/"
forbid "$below main" "SDL|sqlite3|ft2build|png\.h"
exit $status

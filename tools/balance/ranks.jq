# Prints the reward table, $table, with its rank thresholds taken from the plays.
include "plays";

def significant: pow(10; (log10 | floor) - 1) as $unit | (. / $unit | floor) * $unit;

# Most ordinary plays reach B. S takes a play in which the counter never breaks.
def by_counter(f):
  (trial("flawless") | median(f) * 0.95) as $s
  | ([(knight | median(f) * 0.7), $s * 0.45] | min) as $b
  | [$b / 2, $b, ($b * $s | sqrt) * 1.15, $s] | map(significant);

def by_kills:
  (knight | median(.kills)) as $usual
  | ([(map(.kills) | max), $usual * 1.05] | max) as $s
  | [$usual * 0.65, $usual * 0.85, ($usual + $s) / 2, $s] | map(floor);

# A hit adds five seconds, so S takes a fight without one.
def by_time:
  trial("attack")
  | (median(.boss_seconds) + 1) as $s
  | (median(.boss_seconds + 5 * .hits) * 1.35) as $b
  | [$b * 1.5, $b, ($b + $s) / 2.1, $s] | map(ceil);

def thresholds:
  {score: by_counter(.score), kill: by_kills, coin: by_counter(.max_counter), time: by_time}
  | [to_entries[] | .key as $group
     | [["c", "b", "a", "s"], .value] | transpose[] | {"\($group)_\(.[0])": .[1]}]
  | add;

def cells: split(",") | map(gsub(" "; ""));

# Each cell stands under its name in the header.
def row($names):
  [., $names] | transpose
  | map((.[0] | tostring) as $cell
        | "\($cell)," + " " * ([([(.[1] | length), 3] | max) - ($cell | length), 0] | max + 1))
  | join("") | sub(", *$"; "");

. as $plays
| ($table | rtrimstr("\n") | split("\n")) as $lines
| ($lines[0] | cells) as $names
| $lines[]
| if test("^[0-9]") then
    cells as $old
    | ($old[0] | tonumber) as $id
    | ($plays | script($id % 100 + 1; [modes][$id / 100 | floor]) | thresholds) as $new
    | [$names, $old] | transpose | map($new[.[0]] // .[1]) | row($names)
  else . end
| . + "\n"

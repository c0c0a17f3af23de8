# Prints the measured tables and the targets, as Markdown. $campaigns holds the campaigns' reports.
include "plays";

def tenths: . * 10 | round | "\(. / 10 | floor).\(. % 10)";
def row: "| \(map(tostring) | join(" | ")) |";
def header: row, (map("---") | row);
def span(f): map(f) | "\(min) to \(max)";

def each_mode($stage; f): [modes as $mode | script($stage; $mode) | f | tostring] | join(" / ");
def boss_times: [range(6) as $id | trial("stage") | hero($id) | mean(.boss_seconds)];
def spread: boss_times | max / min * 100 | round / 100;

def stage_table:
  "### The knight: Easy / Normal / Hard", "",
  (["stage", "level", "waves (s)", "boss (s)", "kills", "coins", "hits", "cleared (%)"] | header),
  (stages as $stage
   | [$stage, (knight | script($stage; "normal")[0] | .level, (.wave_seconds | round)),
      (knight
       | each_mode($stage; mean(.boss_seconds) | round),
         each_mode($stage; mean(.kills) | round),
         each_mode($stage; mean(.coins) | round),
         each_mode($stage; mean(.hits) | tenths)),
      (trial("mortal") | each_mode($stage; percent(.outcome == "result") | round))]
   | row);

def hero_table:
  "### Each hero's boss time on Normal (s)", "",
  (["stage", "knight", "wizard", "archer", "sorcerer", "warrior", "ninja"] | header),
  (stages as $stage | [$stage, (script($stage; "normal") | boss_times[] | round)] | row);

def target($what; $measured; $met): [$what, $measured, if $met then "met" else "MISSED" end] | row;
def within($what; f; $least; $most): target($what; span(f); all(f | . >= $least and . <= $most));
def always($what; f): target($what; "\(map(select(f)) | length) of \(length)"; all(f));
def rising($what): target($what; map(tenths) | join(" < "); . == unique);

def target_table:
  "### Targets", "",
  (["target", "measured", ""] | header),
  always("no play logs an error"; .clean),
  (trial("stage") | always("every script ends in its result, with every hero"; .outcome == "result")),
  (trial("attack") | always("so does every boss attack"; .outcome == "bossresult")),
  (trial("loop") | always("and every stage on Hard in loop 10"; .outcome == "result")),
  (trial("stage") | within("no lull of more than 3 s"; .longest_lull; 0; 3)),
  (knight
   | within("60 to 120 s of waves"; .wave_seconds; 60; 120),
     within("at least 120 kills"; .kills; 120; infinite),
     (map(select(.stage < 10)) | within("a boss lasts 30 to 90 s"; .boss_seconds; 30; 90)),
     (map(select(.stage == 10)) | within("the last one up to 150 s"; .boss_seconds; 30; 150)),
     ([modes as $mode | map(select(.mode == $mode)) | mean(.hits)]
      | rising("hits rise from Easy to Hard")),
     (modes as $mode
      | map(select(.mode == $mode))
      | [([1, 3], [4, 7], [8, 10]) as [$first, $last]
         | map(select(.stage >= $first and .stage <= $last)) | mean(.hits)]
      | rising("and over stages 1-3, 4-7 and 8-10 (\($mode))"))),
  (trial("mortal") | script(1; "easy") | percent(.outcome == "result")
   | target("stage 1 on Easy is cleared nine times in ten"; "\(.) %"; . >= 90)),
  ($campaigns
   | always("a campaign on Normal reaches the ending"; .ending),
     within("in at most 30 plays, and not without a death"; .plays; 11; 30)),
  (trial("idle") | always("an idle player dies on Normal"; .outcome == "gameover")),
  ([stages as $stage | modes as $mode | script($stage; $mode) | spread]
   | within("the slowest hero's boss time is at most 1.5 times the fastest's"; .; 1; 1.5));

"", stage_table, "", hero_table, "", target_table

# What the report and the ranks share. The input is the array of plays that scripts/balance made.

def modes: "easy", "normal", "hard";
def stages: range(1; 11);

def trial($name): map(select(.trial == $name));
def script($stage; $mode): map(select(.stage == $stage and .mode == $mode));
def hero($id): map(select(.hero == $id));
def knight: trial("stage") | hero(0);

def mean(f): map(f) | add / length;
def median(f): map(f) | sort | .[length / 2 | floor];
def percent(f): mean(if f then 100 else 0 end);

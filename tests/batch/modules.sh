#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

# The runner's modules: the runner itself links neither GDAL nor Qt (a
# script that only computes never loads them), the export and the plan
# load their modules and work, and a runner whose modules are missing says
# so in a message for the verb that needs one, writes nothing for it and
# goes on with the script.
#   modules.sh BATCH
set -u
batch=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

needed=$(readelf -d "$batch" | grep NEEDED)
for library in libgdal libproj libxml2 libQt6; do
  [[ $needed == *"$library"* ]] && fail "the runner links $library: $needed"
done

# The guide's test example computed and exported; two marks read into a catalog.
job='click Button10
set fGuide.DirectoryEdit1 data
click fGuide.Button6
click fGuide.BitBtn1
set FileNameEdit1 data/ObCat.txt
set FileNameEdit2 data/PluzLeicaDat.txt
set FileNameEdit3 data/OluzLeicaDat.txt
click Button3
click Button16
export csv points.csv
import-points marks.csv
echo after'
marks='M1;100.000;200.000;10.000
M2;110.000;210.000;11.000'

# With its modules, as built: both verbs work.
mkdir -p "$work/with/data"
printf '%s\n' "$marks" >"$work/with/marks.csv"
(cd "$work/with" && printf '%s\n' "$job" | "$batch" - >"$work/with.out" 2>&1)
grep -q '^message: Записан файл points.csv$' "$work/with.out" || fail "no export with the modules: $(cat "$work/with.out")"
[ -s "$work/with/marks_catalog.txt" ] || fail "no import-points with the modules: $(cat "$work/with.out")"

# Without them: a copy of the runner alone in a folder.
mkdir -p "$work/alone/bin" "$work/without/data"
printf '%s\n' "$marks" >"$work/without/marks.csv"
cp "$batch" "$work/alone/bin/tessarel-batch"
(cd "$work/without" && printf '%s\n' "$job" | "$work/alone/bin/tessarel-batch" - >"$work/without.out" 2>&1)
status=$?
[ "$status" = 0 ] || fail "status $status without the modules"
missing="message: Не удалось загрузить модуль программы \"$work/alone/lib"
[ "$(grep -c "^$missing.*exchange.so\"; переустановите программу: " "$work/without.out")" = 2 ] ||
  fail "the missing module is not told for both verbs: $(cat "$work/without.out")"
[ -e "$work/without/points.csv" ] && fail "points.csv written without the module"
[ -e "$work/without/marks_catalog.txt" ] && fail "a catalog written without the module"
[ "$(tail -n 1 "$work/without.out")" = after ] || fail "the script did not go on: $(tail -n 3 "$work/without.out")"

exit $failed

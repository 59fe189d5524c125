#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

# Fault fixtures of the commands that write files the user named (export,
# import, plan) and of the working-folder lock, through tessarel-batch:
# another account's lock, targets that are the program's own files, a full
# disk, a run killed at a rename. Each case checks the user's files byte for
# byte afterwards and what the program said.
#
# usage: no_file_lost.sh TESSAREL-BATCH
set -u
batch=$(realpath "$1")
root=$(mktemp -d)
chmod 755 "$root"  # another account's runs work in folders below it
mounted=()
holders=()
cleanup() {
  for p in "${holders[@]}"; do kill "$p" 2>/dev/null; done
  for m in "${mounted[@]}"; do umount "$m" 2>/dev/null; done
  rm -rf "$root"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL [$case_name]: $*"; failures=$((failures + 1)); }
is_root() { [ "$(id -u)" = 0 ]; }

new_case() {
  case_name=$1
  work=$root/$case_name
  mkdir -p "$work/data"
  cd "$work" || exit 1
}
# Runs the script on standard input in the working directory; `run_as UID`
# runs it as that account.
run() { timeout 20 "$batch" - >out.txt 2>&1; echo $? >status.txt; }
run_as() {
  timeout 20 setpriv --reuid="$1" --regid="$1" --clear-groups "$batch" - >out.txt 2>&1
  echo $? >status.txt
}
expect_status() { [ "$(cat status.txt)" = "$1" ] || { fail "status $(cat status.txt), expected $1"; sed 's/^/    /' out.txt; }; }
expect_message() { grep -qF -- "message: $1" out.txt || { fail "no message \"$1\""; sed 's/^/    /' out.txt; }; }
keep() { for f in "$@"; do cp -a "$f" "$f.orig"; done; }
expect_unchanged() { for f in "$@"; do cmp -s "$f" "$f.orig" || fail "$f changed"; done; }
# Each FILE.orig given: FILE is byte for byte as it was.
expect_kept() { for f in "$@"; do cmp -s "$f" "${f%.orig}" || fail "${f%.orig} changed"; done; }

catalog='     3\r\nHelen 588240.000 2254100.000 325.000\r\nBazaJKT0 593500.000 2325500.000 215.700\r\npp1111 593718.950 2324953.470 225.123\r\n'
# The uid of an account that holds no file here.
stranger=4711
nobody=65534

# --- 7: the lock cannot be bypassed ----------------------------------------------
# What stands under the lock's name | status | the start of the message.
# A script that would write ob.cat shows whether the run went on.
lock_script='set FileNameEdit1 data/ObCat.txt
click Button7'
for kind in folder link dangling fifo; do
  new_case "lock_$kind"
  printf "$catalog" >data/ObCat.txt
  case $kind in
    folder) mkdir .tessarel.lock ;;
    link) printf 'the user'"'"'s notes\r\n' >notes.txt; keep notes.txt; ln -s notes.txt .tessarel.lock ;;
    dangling) ln -s nowhere .tessarel.lock ;;
    fifo) mkfifo .tessarel.lock ;;
  esac
  echo "$lock_script" | run
  expect_status 3
  expect_message "Под именем файла блокировки \"$work/.tessarel.lock\" существует не обычный файл"
  [ -e ob.cat ] && fail "the run went on without the lock"
  [ $kind = link ] && expect_unchanged notes.txt
  [ $kind = dangling ] && [ -e nowhere ] && fail "the link's target was created"
done

if ! is_root; then
  echo "SKIP [lock of another account]: chown and a second account need root"
else
  # A killed run of another account left its lock in a folder where only
  # owners delete (the sticky bit, as /tmp): it cannot be replaced, and the
  # run says so naming it.
  new_case lock_stale_sticky
  printf "$catalog" >data/ObCat.txt
  printf '4242\n' >.tessarel.lock
  chown "$stranger:$stranger" .tessarel.lock
  chmod 1777 . data
  keep .tessarel.lock
  echo "$lock_script" | run_as $nobody
  expect_status 3
  expect_message "Файл блокировки \"$work/.tessarel.lock\" остался от завершённой копии программы, и заменить его нельзя (нет доступа)"
  [ -e ob.cat ] && fail "the run went on without the lock"
  expect_unchanged .tessarel.lock
  [ "$(stat -c %u .tessarel.lock)" = $stranger ] || fail "the lock changed hands"
  # Unreadable too: the same.
  chmod 600 .tessarel.lock
  echo "$lock_script" | run_as $nobody
  expect_status 3
  expect_message "Файл блокировки \"$work/.tessarel.lock\" остался от завершённой копии программы"

  # The same stale lock, read-only, in the user's own folder: replaced, and
  # the run works and removes it at its end.
  for mode in 644 600 444; do
    new_case "lock_stale_own_folder_$mode"
    printf "$catalog" >data/ObCat.txt
    printf '4242\n' >.tessarel.lock
    chown "$stranger:$stranger" .tessarel.lock
    chmod $mode .tessarel.lock
    chown -R $nobody:$nobody .
    chown "$stranger:$stranger" .tessarel.lock
    echo "$lock_script" | run_as $nobody
    expect_status 0
    [ -e ob.cat ] || { fail "the run did not work"; sed 's/^/    /' out.txt; }
    [ -e .tessarel.lock ] && fail "a lock file stays after the run"
  done

  # A live run of root holds the folder; another account's run names it by
  # process id and user and stops.
  new_case lock_live_other_account
  printf "$catalog" >data/ObCat.txt
  chmod 1777 . data
  mkfifo first.in
  "$batch" - <first.in >first.out 2>&1 &
  first=$!
  holders+=("$first")
  exec 3>first.in
  for _ in $(seq 100); do [ -s .tessarel.lock ] && break; sleep 0.05; done
  echo "$lock_script" | run_as $nobody
  expect_status 3
  expect_message "В папке \"$work\" уже работает другая копия программы (процесс $first), её запустил пользователь \"root\""
  [ -e ob.cat ] && fail "the second run wrote ob.cat"
  # Unreadable to the other account: the system's list of locks names it.
  chmod 600 .tessarel.lock
  echo "$lock_script" | run_as $nobody
  expect_status 3
  expect_message "В папке \"$work\" уже работает другая копия программы (процесс $first), её запустил пользователь \"root\""
  exec 3>&-
  wait "$first"
  [ -e .tessarel.lock ] && fail "the lock file stays after the first run"

  # A folder nobody can write in runs without the lock: nothing can be spoilt.
  new_case lock_read_only_folder
  printf "$catalog" >data/ObCat.txt
  chmod 555 .
  printf 'echo here\n' | run_as $nobody
  expect_status 0
  chmod 755 .
fi

# --- 6: the program's own files and the picked inputs refused as targets ------
# The test example computed (the guide writes its files), then exports and
# plans onto what must never be replaced.
example='set fGuide.DirectoryEdit1 .
click fGuide.Button6
set FileNameEdit1 ObCat.txt
set FileNameEdit2 PluzLeicaDat.txt
set FileNameEdit3 OluzLeicaDat.txt
click Button3
click Button16'
new_case targets
printf '%s\n' "$example" 'echo computed' | run
keep ObCat.txt PluzLeicaDat.txt OluzLeicaDat.txt
# verb | the start of the refusal
while IFS='|' read -r verb refusal; do
  printf '%s\nanswer yes\n%s\n' "$example" "$verb" | run
  expect_status 0
  expect_message "$refusal"
  grep -q '^message: Записан файл\|^message: План записан' out.txt && fail "\"$verb\" reported a file written"
done <<'TABLE'
export csv .tessarel.lock|Файл ".tessarel.lock" не записан: это служебный файл программы
export dxf .tessarel-r-abcdef.dxf|Файл ".tessarel-r-abcdef.dxf" не записан: это служебный файл программы
export csv ObCat.txt|Файл "ObCat.txt" не записан: это каталог координат исходных пунктов, выбранный в окне программы
export csv ./PluzLeicaDat.txt|Файл "./PluzLeicaDat.txt" не записан: это файл полевых измерений, выбранный в окне программы
export kml OluzLeicaDat.txt EPSG:32641|Файл "OluzLeicaDat.txt" не записан: это файл заданий, выбранный в окне программы
export dxf Taheo|Файл "Taheo" совпадает с рабочим файлом программы
TABLE
expect_unchanged ObCat.txt PluzLeicaDat.txt OluzLeicaDat.txt

# The question names every member of a set that would be replaced.
new_case set_question
printf '%s\nexport shp r.shp\nexport shp r.shp\n' "$example" | run
members=$(ls r_*.* | sort)
question=$(grep '^question' out.txt)
for m in $members; do
  case $question in *"\"./$m\""*) ;; *) fail "the question does not name $m" ;; esac
done
[ "$(echo "$members" | wc -l)" -ge 8 ] || fail "only $(echo "$members" | wc -l) members written"

# --- 1 and 2: a set replaced as a whole, or not at all ---------------------------
# An earlier Shapefile set; one member of the new set cannot be replaced (a
# folder of its name): nothing is replaced. A full disk: the export fails
# and the earlier set stays byte for byte.
new_case set_whole
printf '%s\nexport shp r.shp\nexport mif m.mif\n' "$example" | run
for f in r_*.* m_*.*; do printf 'earlier %s\r\n' "$f" >"$f"; done
keep r_*.* m_*.*
rm r_survey.dbf.orig r_survey.dbf && mkdir r_survey.dbf
printf '%s\nanswer yes\nexport shp r.shp\n' "$example" | run
expect_message 'Файл "./r_survey.dbf" не записан: под этим именем существует не обычный файл'
expect_kept r_*.orig

if ! is_root; then
  echo "SKIP [export_full_disk]: mounting a small filesystem needs root"
else
  for format in shp mif kml dxf csv gpkg geojson; do
    new_case "export_full_disk_$format"
    crs=; case $format in kml | geojson) crs=EPSG:32641 ;; esac
    printf '%s\n' "$example" 'echo computed' | run
    mkdir out
    mount -t tmpfs -o size=2m tessarel-full "$work/out" || { fail "tmpfs"; continue; }
    mounted+=("$work/out")
    printf '%s\nexport %s out/r.%s %s\n' "$example" $format $format "$crs" | run
    grep -q '^message: Записан файл' out.txt || { fail "the first export failed"; sed 's/^/    /' out.txt; }
    mkdir -p kept && for f in out/r*; do cp -a "$f" "kept/${f#out/}.orig"; done
    # Leave room for half of the earlier files (none at all for small
    # ones): the staging of the new set runs out of room.
    leave=$(( $(du -cb out/r* | tail -1 | cut -f1) / 2 / 4096 ))
    dd if=/dev/zero of=out/filler bs=4k count=$(( $(stat -f -c %a out) - leave )) 2>/dev/null
    printf '%s\nanswer yes\nexport %s out/r.%s %s\n' "$example" $format $format "$crs" | run
    grep -q '^message: Записан файл' out.txt && fail "a file on a full disk reported written"
    grep -q '^message: Не удалось записать файл' out.txt || { fail "no failure said"; sed 's/^/    /' out.txt; }
    for f in kept/*.orig; do
      base=${f#kept/}; cmp -s "$f" "out/${base%.orig}" || fail "out/${base%.orig} changed (leave $leave blocks)"
    done
    ls -A out | grep -q '^\.tessarel-' && fail "staging left in out/: $(ls -A out)"
    umount "$work/out"; mounted=()
  done
fi

# --- 5: a run killed amid the swap leaves no mixed set -------------------------
# Killed before each rename of replacing a Shapefile set (TESSAREL_KILL_AT_SWAP,
# a test hook): the next run in that folder puts the earlier set back byte for
# byte and removes the staging folder; so does the next export to that target
# in another folder.
new_case killed_swap
printf '%s\nexport shp r.shp\n' "$example" | run
for f in r_*.*; do printf 'earlier %s\r\n' "$f" >"$f"; done
keep r_*.*
count=$(ls r_*.* | grep -vc '\.orig$')
for k in 0 1 3 $((count - 1)) $count; do
  printf '%s\nanswer yes\nexport shp r.shp\n' "$example" | TESSAREL_KILL_AT_SWAP=$k timeout 20 "$batch" - >out.txt 2>&1
  status=$?
  if [ $k -lt $count ]; then
    [ $status = 137 ] || fail "kill at $k: status $status"
    ls -A | grep -q '^\.tessarel-r-' || fail "kill at $k: no staging folder left to clean"
  fi
  printf 'echo next run\n' | run
  expect_status 0
  ls -A | grep -q '^\.tessarel-' && fail "kill at $k: a staging name stays: $(ls -A | grep '^\.tessarel-')"
  [ $k -lt $count ] && expect_kept r_*.orig
done
# In a subfolder: the next export to that target cleans up (here the user says no).
mkdir -p sub && for f in r_*.orig; do cp "$f" sub/ && cp "$f" "sub/${f%.orig}"; done
printf '%s\nanswer yes\nexport shp sub/r.shp\n' "$example" | TESSAREL_KILL_AT_SWAP=2 timeout 20 "$batch" - >out.txt 2>&1
ls -A sub | grep -q '^\.tessarel-r-' || fail "sub: no staging folder left to clean"
printf '%s\nanswer no\nexport shp sub/r.shp\n' "$example" | run
ls -A sub | grep -q '^\.tessarel-' && fail "sub: a staging name stays"
expect_kept sub/r_*.orig

# --- 8: a point added under a name that the 8-byte cut merges ----------------------
new_case add_point_names
printf '     1\r\nРепер1 593500.000 2325500.000 215.700\r\n' >data/ObCat.txt
keep data/ObCat.txt
run <<'SCRIPT'
set FileNameEdit1 data/ObCat.txt
set Edit1 Репер2
set Edit2 1
set Edit3 2
set Edit4 3
click Button4
SCRIPT
expect_message 'Файл "data/ObCat.txt": имена "Репер1" (строка 2) и "Репер2" (строка 3) в поле имени из 8 байт становятся одним именем "Репе"'
expect_unchanged data/ObCat.txt

# --- 3, 11, 12: the import ------------------------------------------------------
# A station A on B (100 m north) reading 30° there, P1 at 120°, P2 at 210°;
# N sights B and R: the two files of the import, a field file and a task file.
gsi_job='110001+0000000A 84..10+02000000 85..10+01000000 86..10+00100000 88..10+00001500
110002+0000000B 21.104+03000000 22.104+09000000 31..00+00100000 87..10+00001500
110003+000000P1 21.104+12000000 22.104+09000000 31..00+00050000 87..10+00001500
110004+000000P2 21.104+21000000 22.104+06000000 31..00+00100000 87..10+00001500
110005+0000000N 88..10+00001500
110006+0000000B 21.104+01000000 22.104+09000000 31..00+00100000 87..10+00001500
110007+0000000R 21.104+10000000 22.104+09000000 31..00+00050000 87..10+00001500'
gsi() { printf '%s\n' "$gsi_job" | sed "$1"; }

# 3: the disk fills while the import writes: both files stay as the earlier
# import wrote them, or both are replaced; never one of them.
if ! is_root; then
  echo "SKIP [import_full_disk]: mounting a small filesystem needs root"
else
  new_case import_full_disk
  mkdir out
  mount -t tmpfs -o size=1m tessarel-full "$work/out" || fail "tmpfs"
  mounted+=("$work/out")
  # The earlier import: other instrument heights, so other bytes.
  gsi 's/87..10+00001500/87..10+00001700/' >out/job.gsi
  printf 'import-gsi out/job.gsi\n' | run
  grep -q '^message: Записан файл' out.txt || { fail "the first import failed"; sed 's/^/    /' out.txt; }
  keep out/PluzLeicaDat.txt out/OluzLeicaDat.txt
  gsi '' >out/job.gsi
  dd if=/dev/zero of=out/filler bs=4k count=$(stat -f -c %a out) 2>/dev/null
  printf 'answer yes\nimport-gsi out/job.gsi\n' | run
  grep -q '^message: Записан файл' out.txt && fail "an import on a full disk reported a file written"
  grep -q '^message: Не удалось записать файл .*на диске нет места' out.txt || { fail "no failure said"; sed 's/^/    /' out.txt; }
  expect_unchanged out/PluzLeicaDat.txt out/OluzLeicaDat.txt
  ls -A out | grep -q '^\.tessarel-' && fail "staging left in out/: $(ls -A out)"
  umount "$work/out"; mounted=()
fi

# 12: a backsight read in face II reduces the station by its face-I
# equivalent: the field file is the one of the same sights in face I.
new_case import_face_two
gsi '' >data/job.gsi
printf 'import-gsi data/job.gsi\n' | run
cp data/PluzLeicaDat.txt face_one.txt
gsi '2s/21.104+03000000 22.104+09000000/21.104+21000000 22.104+27000000/' >data/job.gsi
printf 'answer yes\nimport-gsi data/job.gsi\n' | run
grep -q '^message: Записан файл' out.txt || { fail "the face-II import failed"; sed 's/^/    /' out.txt; }
# Only the backsight's own row shows its face-II reading (210° - 30°, 270°).
diff <(grep -v '^ *B ' face_one.txt) <(grep -v '^ *B ' data/PluzLeicaDat.txt) >/dev/null ||
  { fail "face II reduced otherwise"; diff face_one.txt data/PluzLeicaDat.txt | sed 's/^/    /'; }
grep -q '^ *B 180  0  0.0   100.000   1.500 270  0  0.0' data/PluzLeicaDat.txt || fail "the backsight's row"
grep -q 'круге право' out.txt || fail "the log does not say the backsight was read in face II"

# 12: a negative slope distance and a UTF-16 file are refused, naming what.
while IFS='|' read -r edit refusal; do
  new_case "import_refused_$(echo "$edit" | tr -c 'a-z0-9' _)"
  case $edit in
    utf16) gsi '' | iconv -t UTF-16 >data/job.gsi ;;
    *) gsi "$edit" >data/job.gsi ;;
  esac
  printf 'import-gsi data/job.gsi\n' | run
  expect_message "$refusal"
  [ -e data/PluzLeicaDat.txt ] || [ -e data/OluzLeicaDat.txt ] && fail "an import refused wrote a file"
done <<'TABLE'
3s/31..00+00050000/31..00-00050000/|Строка 3 файла "data/job.gsi": слово "31..00-00050000" не распознано
utf16|Файл "data/job.gsi" не прочитан: похоже на
TABLE

# 11: thousands of distinct distance-meter corrections: one short log line
# that says how many.
new_case import_corrections
{
  gsi '3,$d'
  for i in $(seq 3 2002); do
    printf '11%04d+%08d 21.104+12000000 22.104+09000000 31..00+00050000 87..10+00001500 51....+%08d\n' \
      "$i" "$i" "$i"
  done
} >data/job.gsi
printf 'import-gsi data/job.gsi\n' | run
grep -q '^message: Записан файл' out.txt || { fail "the import failed"; sed 's/^/    /' out.txt | head; }
grep -q '2000' out.txt || fail "the count of corrections not said"
longest=$(awk '{ if (length($0) > n) n = length($0) } END { print n + 0 }' out.txt)
[ "$longest" -le 600 ] || fail "a log line of $longest characters"

# --- 4: the plan takes the steps of every command that writes a user's file ---
# A runner built without the graphical part draws no plan: its cases are
# skipped (the arguments are still checked in the table of messages below).
new_case plan_probe
printf '%s\nplan probe.pdf\n' "$example" | run
plan_drawn=yes
grep -q 'Печать плана недоступна' out.txt && plan_drawn=no
if [ $plan_drawn = no ]; then
  echo "SKIP [plan_targets, plan_full_disk]: this runner is built without the plan's painter"
else
# An earlier plan is replaced only after a Yes; a link onto the catalog, a
# pipe and a device node are refused (a pipe would hang the run, a link
# would write the plan over the catalog).
new_case plan_targets
printf '%s\nplan plan.pdf\n' "$example" | run
grep -qF 'message: План записан в файл "plan.pdf"' out.txt || { fail "the first plan failed"; sed 's/^/    /' out.txt; }
keep plan.pdf ObCat.txt
printf '%s\nplan plan.pdf\n' "$example" | run
grep -qF 'question [План]: Файл "plan.pdf" существует. Перезаписать? -> no' out.txt || fail "no question before replacing the plan"
expect_unchanged plan.pdf
ln -s ObCat.txt plan.svg
mkfifo plan.png
kinds='plan.svg plan.png'
if is_root; then mknod plan-device.pdf c 1 3 && kinds="$kinds plan-device.pdf"; else echo "SKIP [plan onto a device node]: mknod needs root"; fi
for target in $kinds; do
  printf '%s\nanswer yes\nplan %s\n' "$example" "$target" | run
  [ "$(cat status.txt)" = 124 ] && fail "plan $target hangs"
  # The link onto the catalog is refused as the catalog it leads to.
  expect_message "Файл \"$target\" не записан: "
  grep -q '^message: План записан' out.txt && fail "plan $target reported written"
done
expect_unchanged ObCat.txt
[ -L plan.svg ] && [ -p plan.png ] || fail "a refused target was replaced"

# Killed just before the rename (TESSAREL_KILL_AT_SWAP=0): the earlier plan
# stays byte for byte, and the next run in the folder removes the staging file.
printf '%s\nanswer yes\nplan plan.pdf 1:500\n' "$example" | TESSAREL_KILL_AT_SWAP=0 timeout 20 "$batch" - >out.txt 2>&1
status=$?
[ $status = 137 ] || fail "plan killed at the rename: status $status"
ls -A | grep -q '^\.tessarel-plan-[a-z]\{6\}\.pdf$' || fail "no staging file left by the killed plan"
expect_unchanged plan.pdf
printf 'echo next run\n' | run
ls -A | grep -q '^\.tessarel-' && fail "a staging name stays after the next run: $(ls -A | grep '^\.tessarel-')"

if ! is_root; then
  echo "SKIP [plan_full_disk]: mounting a small filesystem needs root"
else
  for kind in pdf svg png; do
    new_case "plan_full_disk_$kind"
    printf '%s\n' "$example" 'echo computed' | run
    mkdir out
    mount -t tmpfs -o size=4m tessarel-full "$work/out" || { fail "tmpfs"; continue; }
    mounted+=("$work/out")
    printf '%s\nplan out/plan.%s\n' "$example" $kind | run
    grep -q '^message: План записан' out.txt || { fail "the first plan failed"; sed 's/^/    /' out.txt; }
    cp -a out/plan.$kind kept.orig
    # Room for a quarter of the earlier plan: the new one cannot fit.
    leave=$(( $(stat -c %s out/plan.$kind) / 4 / 4096 ))
    dd if=/dev/zero of=out/filler bs=4k count=$(( $(stat -f -c %a out) - leave )) 2>/dev/null
    printf '%s\nanswer yes\nplan out/plan.%s\n' "$example" $kind | run
    grep -q '^message: План записан' out.txt && fail "a plan on a full disk reported written"
    grep -qF "message: Не удалось записать файл \"out/plan.$kind\": на диске нет места" out.txt ||
      { fail "the failure not said"; sed 's/^/    /' out.txt; }
    # Only the program's Russian lines: no library's English note.
    grep -v '^message: \|^question \|^computed' out.txt | grep -q . && { fail "other text in the output"; sed 's/^/    /' out.txt; }
    cmp -s kept.orig out/plan.$kind || fail "out/plan.$kind changed"
    ls -A out | grep -q '^\.tessarel-' && fail "staging left in out/: $(ls -A out)"
    umount "$work/out"; mounted=()
  done
fi

fi  # plan_drawn

# --- 8: a task added under names that the 8-byte cut merges ----------------------
# The task's station "Станция2" and the file's "Станция1" both become
# "Стан": refused before the user's task file is touched.
new_case add_task_names
printf '     1\r\nHelen 588240.000 2254100.000 325.000\r\n' >data/ObCat.txt
printf 'M1      0 0 0\r\nR1 0 0 0 0 0 0 0 0\r\nСтанция1 1.500 90 00 06\r\n' >data/Tasks.txt
keep data/Tasks.txt
run <<'SCRIPT'
set FileNameEdit1 data/ObCat.txt
set FileNameEdit3 data/Tasks.txt
set Edit14 M2
set Edit15 R2 1.0 2.0 3.0 4.0 5.0 6.0 7.0 8.0
set Edit16 Станция2
set Edit17 1.5
set MaskEdit1 90-00-06
click Button15
SCRIPT
expect_message 'Файл "data/Tasks.txt": имена "Станция1" (строка 3) и "Станция2" (строка 7) в поле имени из 8 байт становятся одним именем "Стан"'
expect_unchanged data/Tasks.txt

# --- 9: the settings of the window "Контроль" checked where they are entered -----
# A huge setting is refused naming the field and its range; the computations
# never blame the measurements for it. A catalog with huge coordinates gives
# no internal error in the report.
new_case control_ranges
while IFS='|' read -r field value refusal; do
  printf '%s\nset fControl.%s %s\nclick fControl.Button1\n' "$example" "$field" "$value" | run
  expect_message "$refusal"
  grep -q 'не является конечным числом\|Внутренняя ошибка' out.txt && { fail "$field $value blamed the data"; sed 's/^/    /' out.txt; }
done <<'TABLE'
Edit1|1e200|Поле "Углы: СКО измерения, "": значение "1e200" вне допустимых пределов (от 0 до 60)
Edit2|1e155|Поле "Расстояния: постоянная часть, мм": значение "1e155" вне допустимых пределов (от 0 до 1000)
Edit6|1e100|Поле "Предел СКО в плане, мм": значение "1e100" вне допустимых пределов (от 0 до 100000)
Edit9|-1|Поле "Допуск контроля по высоте, мм": "-1" не является допустимым числом
TABLE
# At its bound a setting is taken: the report is made.
printf '%s\nset fControl.Edit1 60\nclick fControl.Button1\n' "$example" | run
grep -q '^message: Поле' out.txt && { fail "a setting at its bound refused"; sed 's/^/    /' out.txt; }
iconv -f CP1251 -t UTF-8 Kontrol | grep -q '^Прибор: углы 60"' || fail "the report not made with the setting"

new_case control_huge_catalog
printf '%s\n' "$example" 'echo computed' | run
sed -i '2s/^\( *[^ ]*\) \+[^ ]\+ \+[^ ]\+/\1 1e300 1e300/' ObCat.txt
printf '%s\nclick fControl.Button1\n' "$(printf '%s\n' "$example" | grep -v fGuide)" | run
grep -q 'Внутренняя ошибка' out.txt && { fail "an internal error"; sed 's/^/    /' out.txt; }

# --- 10: what a message quotes of the user's arguments ---------------------------
# Bounded, control bytes escaped, the library's reasons in Russian.
new_case argument_messages
printf '%s\n' "$example" 'echo computed' | run
long_crs="EPSG:$(head -c 100000 /dev/zero | tr '\0' 9)"
long_scale="1:$(head -c 20000 /dev/zero | tr '\0' 5)"
long_name="$(head -c 5000 /dev/zero | tr '\0' r).dxf"
fit_name="$(head -c 246 /dev/zero | tr '\0' s).csv"
bel=$'\a'; esc=$'\e'; tab=$'\t'
# The script line's arguments | a text the output must hold | one it must not
while IFS='|' read -r arguments holds lacks; do
  if [ $plan_drawn = no ] && [[ $holds == "План записан"* ]]; then
    echo "SKIP [argument_messages]: ${arguments:0:40}: no plan's painter in this runner"
    continue
  fi
  printf '%s\nanswer yes\n%s\n' "$example" "$arguments" | run
  grep -qF -- "$holds" out.txt || { fail "\"${arguments:0:60}\": no \"$holds\""; sed 's/^/    /' out.txt | cut -c1-300; }
  [ -n "$lacks" ] && grep -qF -- "$lacks" out.txt && fail "\"${arguments:0:60}\": \"$lacks\" in the output"
  # No line of the output longer than a message with two quoted names.
  longest=$(awk '{ if (length($0) > n) n = length($0) } END { print n + 0 }' out.txt)
  [ "$longest" -le 600 ] || fail "\"${arguments:0:60}\": a line of $longest characters"
  grep -q "[$bel$esc]" out.txt && fail "\"${arguments:0:60}\": a control byte in the output"
done <<TABLE
export kml r.kml $long_crs|не принята: система координат неизвестна|crs not found
export kml r.kml EPSG:3264${bel}1${esc}1|"EPSG:3264\\x071\\x1B1" не принята: в тексте есть управляющие символы|Записан файл
export kml r.kml /etc/passwd|не принята: |ALLOW_FILE_ACCESS
plan plan.pdf $long_scale|Масштаб "1:555|
plan "plan${tab}x.pdf"|План записан в файл "plan\\tx.pdf"|
export dxf $long_name|имя файла длиннее, чем допускает файловая система|filesystem error
export csv $fit_name|Записан файл |
TABLE

cd /
if [ $failures != 0 ]; then
  echo "$failures fault check(s) failed"
  exit 1
fi
echo "all fault checks passed"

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

cd /
if [ $failures != 0 ]; then
  echo "$failures fault check(s) failed"
  exit 1
fi
echo "all fault checks passed"

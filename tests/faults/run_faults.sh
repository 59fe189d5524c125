#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

# Fault fixtures through tessarel-batch: a hostile world (a full disk, a
# second run in the same folder, odd encodings, names that cut into one,
# pipes and device nodes picked as inputs). Each case checks that the user's
# files are byte for byte as they were and that the program said why.
#
# usage: run_faults.sh TESSAREL-BATCH
set -u
batch=$(realpath "$1")
root=$(mktemp -d)
mounted=()
cleanup() {
  for m in "${mounted[@]}"; do umount "$m" 2>/dev/null; done
  rm -rf "$root"
}
trap cleanup EXIT

failures=0
fail() { echo "FAIL [$case_name]: $*"; failures=$((failures + 1)); }

# A fresh working directory with a data folder; the user's files go in data/.
new_case() {
  case_name=$1
  work=$root/$case_name
  mkdir -p "$work/data"
  cd "$work" || exit 1
}
# Runs the script given on standard input in the working directory.
run() { timeout 20 "$batch" - >out.txt 2>&1; echo $? >status.txt; }
expect_status() { [ "$(cat status.txt)" = "$1" ] || fail "status $(cat status.txt), expected $1"; }
expect_message() { grep -qF -- "message: $1" out.txt || { fail "no message \"$1\""; sed 's/^/    /' out.txt; }; }
# Keeps a copy of the user's files to compare afterwards.
keep() { for f in "$@"; do cp -p "$f" "$f.orig"; done; }
expect_unchanged() { for f in "$@"; do cmp -s "$f" "$f.orig" || fail "$f changed"; done; }

catalog='     3\r\nHelen 588240.000 2254100.000 325.000\r\nBazaJKT0 593500.000 2325500.000 215.700\r\npp1111 593718.950 2324953.470 225.123\r\n'

# --- 1 and 5: a full disk ---------------------------------------------------
# The user's folder is a small filesystem with neither a free block nor a
# free inode: no temporary file can be made beside the catalog, and the
# catalog must come out of the normaliser untouched. A survey list left by a
# killed run (its placeholder) must not replace the user's earlier list.
new_case full_disk
if [ "$(id -u)" != 0 ]; then
  echo "SKIP [full_disk]: mounting a small filesystem needs root"
elif ! mount -t tmpfs -o size=256k,nr_inodes=16 tessarel-full "$work/data" 2>/dev/null; then
  echo "SKIP [full_disk]: tmpfs cannot be mounted here"
else
  mounted+=("$work/data")
  printf "$catalog" >data/ObCat.txt
  printf 'an earlier good list\r\n' >data/PluzLeica.txt
  keep data/ObCat.txt data/PluzLeica.txt
  mv data/ObCat.txt.orig data/PluzLeica.txt.orig .
  i=0
  while touch "data/inode$i" 2>/dev/null; do i=$((i + 1)); done
  dd if=/dev/zero of=data/filler bs=4k 2>/dev/null
  printf '     111\r\n     jkt  555 555 555\r\n' >Taheo
  run <<'SCRIPT'
set FileNameEdit1 data/ObCat.txt
click Button1
click Button7
click BitBtn1
SCRIPT
  expect_status 0
  expect_message 'Не удалось записать файл "data/ObCat.txt": на диске нет места'
  expect_message 'Файл Taheo не скопирован в data/PluzLeica.txt'
  cmp -s data/ObCat.txt ObCat.txt.orig || fail "data/ObCat.txt changed"
  cmp -s data/PluzLeica.txt PluzLeica.txt.orig || fail "data/PluzLeica.txt changed"
  umount "$work/data" && mounted=()
fi

# --- 2: two runs in one folder ------------------------------------------------
# The first runner holds the folder while it waits for its script; the
# second, started meanwhile, stops with status 3 and touches nothing.
new_case two_runs
printf "$catalog" >data/ObCat.txt
keep data/ObCat.txt
mkfifo first.in
"$batch" - <first.in >first.out 2>&1 &
first=$!
exec 3>first.in
for _ in $(seq 100); do [ -s .tessarel.lock ] && break; sleep 0.05; done
[ "$(tr -d '\n' <.tessarel.lock 2>/dev/null)" = "$first" ] || fail "the lock file does not hold the first run's id"
run <<'SCRIPT'
set FileNameEdit1 data/ObCat.txt
click Button7
SCRIPT
expect_status 3
expect_message "В папке \"$work\" уже работает другая копия программы (процесс $first)"
[ -e ob.cat ] && fail "the second run wrote ob.cat"
printf 'set FileNameEdit1 data/ObCat.txt\nclick Button1\nclick BitBtn1\n' >&3
exec 3>&-
wait $first
[ $? = 0 ] || fail "the first run ended with status $?"
grep -qx 'exit 0' first.out || fail "the first run did not end normally"
[ -e .tessarel.lock ] && fail "the lock file stays after the run"
expect_unchanged data/ObCat.txt
# The lock of a killed run is stale: the next run works.
sleep 30 >first.in &
holder=$!
( exec "$batch" - <first.in >/dev/null 2>&1 ) &
killer=$!
for _ in $(seq 100); do [ -s .tessarel.lock ] && break; sleep 0.05; done
kill -9 $killer; wait $killer 2>/dev/null; kill $holder; wait $holder 2>/dev/null
[ -e .tessarel.lock ] || fail "no lock file was left by the killed run"
run <<'SCRIPT'
echo after a killed run
SCRIPT
expect_status 0

# --- 3: UTF-16 and other encodings --------------------------------------------
new_case encodings
printf "$catalog" | iconv -f UTF-8 -t UTF-16LE >data/le.txt
printf "$catalog" | iconv -f UTF-8 -t UTF-16BE >data/be.txt
printf "$catalog" | iconv -f UTF-8 -t UTF-16 >data/bom16.txt
{ printf '\xEF\xBB\xBF'; printf "$catalog"; } >data/bom8.txt
printf "$catalog" | iconv -f UTF-8 -t UTF-32LE >data/le32.txt
keep data/*.txt
# file | what it must be named as
while IFS='|' read -r file encoding; do
  rm -f ob.cat
  printf 'set FileNameEdit1 data/%s\nclick Button7\n' "$file" | run
  expect_message "Файл \"data/$file\" не прочитан: похоже на $encoding; сохраните файл в кодировке Windows-1251 или UTF-8"
  [ -e ob.cat ] && fail "ob.cat written from $file"
done <<'TABLE'
le.txt|UTF-16 LE
be.txt|UTF-16 BE
bom16.txt|UTF-16 LE
bom8.txt|UTF-8 с BOM
le32.txt|UTF-32 LE
TABLE
expect_unchanged data/le.txt data/be.txt data/bom16.txt data/bom8.txt data/le32.txt

# --- 4: names that their 8-byte cut merges -----------------------------------
new_case names
printf '     2\r\nРепер1 593500.000 2325500.000 215.700\r\nРепер2 588240.000 2254100.000 325.000\r\n' >data/ObCat.txt
printf 'Репер1\r\n1.620 89 59 55\r\nРепер2\r\n2 30 26 24 115.732 1.600 77 54 18\r\n' >data/PluzLeicaDat.txt
printf 'Репер1 0 0 0\r\nРепер2 288 41 26 168.954 1.600 89 28 42\r\nolT1 1.580 90 00 06\r\n' >data/OluzLeicaDat.txt
keep data/ObCat.txt data/PluzLeicaDat.txt data/OluzLeicaDat.txt
run <<'SCRIPT'
set FileNameEdit1 data/ObCat.txt
set FileNameEdit2 data/PluzLeicaDat.txt
set FileNameEdit3 data/OluzLeicaDat.txt
click Button7
click Button8
click Button14
click Button3
SCRIPT
for line in 'data/ObCat.txt": имена "Репер1" (строка 2) и "Репер2" (строка 3)' \
            'data/PluzLeicaDat.txt": имена "Репер1" (строка 1) и "Репер2" (строка 3)' \
            'data/OluzLeicaDat.txt": имена "Репер1" (строка 1) и "Репер2" (строка 2)'; do
  expect_message "Файл \"$line в поле имени из 8 байт становятся одним именем \"Репе\""
done
[ "$(grep -c '^message: Файл "data/ObCat.txt": имена' out.txt)" = 2 ] || fail "the survey did not stop at the catalog"
expect_unchanged data/ObCat.txt data/PluzLeicaDat.txt data/OluzLeicaDat.txt
# A cut inside a letter: seven Latin bytes, then a Cyrillic letter.
printf '     1\r\nBazaJKTЖ1 1 2 3\r\n' >data/cut.txt
keep data/cut.txt
printf 'set FileNameEdit1 data/cut.txt\nclick Button7\n' | run
expect_message 'Файл "data/cut.txt", строка 2: имя "BazaJKTЖ1" длиннее поля имени из 8 байт, и поле разрезало бы букву пополам'
expect_unchanged data/cut.txt

# --- 6: a pipe and a device node picked as inputs ----------------------------
# Made here, never the system's own devices: the node has the numbers of the
# null device (char 1 3).
new_case devices
mkfifo data/pipe.txt
made_node=0
if [ "$(id -u)" = 0 ] && mknod data/node.txt c 1 3 2>/dev/null; then made_node=1; fi
ln -s loop.txt data/loop.txt
while IFS='|' read -r file verb; do
  [ "$file" = node.txt ] && [ $made_node = 0 ] && { echo "SKIP [devices/node.txt]: mknod needs root"; continue; }
  printf 'set FileNameEdit1 data/%s\nclick %s\n' "$file" "$verb" | run
  expect_status 0
  case $file in
    loop.txt) expect_message "Не удалось открыть файл \"data/$file\": символические ссылки ведут по кругу" ;;
    *) expect_message "Не удалось открыть файл \"data/$file\": это не обычный файл (устройство, канал или сокет)" ;;
  esac
done <<'TABLE'
pipe.txt|Button1
pipe.txt|Button7
pipe.txt|Button4
node.txt|Button7
node.txt|Button3
loop.txt|Button7
TABLE
[ -p data/pipe.txt ] || fail "the pipe was replaced"
[ $made_node = 0 ] || [ -c data/node.txt ] || fail "the device node was replaced"

# --- a number too large ---------------------------------------------------------
new_case too_large
printf '     1\r\nHelen 1e999 2254100.000 325.000\r\n' >data/ObCat.txt
keep data/ObCat.txt
printf 'set FileNameEdit1 data/ObCat.txt\nclick Button7\n' | run
expect_message 'Ошибка чтения числа: "1e999" - слишком большое число (файл "data/ObCat.txt", строка 2)'
expect_unchanged data/ObCat.txt

# --- a computed value that is not finite ------------------------------------------
# The distance to the orientation point overflows: the survey stops there
# naming the row, and its list is the finished list of the rows before it.
new_case not_finite
printf '     2\r\nA 1e308 0 0\r\nB 0 0 0\r\n' >data/ObCat.txt
printf 'B\r\n1.5 90 0 0\r\nA\r\nP1 0 0 0 100 0 90 0 0\r\n' >data/PluzLeicaDat.txt
printf 'an earlier list\r\n' >data/PluzLeica.txt
run <<'SCRIPT'
set FileNameEdit1 data/ObCat.txt
set FileNameEdit2 data/PluzLeicaDat.txt
click Button3
click BitBtn1
SCRIPT
expect_message 'Строка 1 файла "Tah_Leica405.dat", точка "B": вычисленное значение не является конечным числом'
[ "$(cat data/PluzLeica.txt)" = "$(printf '         0\r')" ] || fail "the list of no rows was not delivered"

cd /
if [ $failures != 0 ]; then
  echo "$failures fault check(s) failed"
  exit 1
fi
echo "all fault checks passed"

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

cd /
if [ $failures != 0 ]; then
  echo "$failures fault check(s) failed"
  exit 1
fi
echo "all fault checks passed"

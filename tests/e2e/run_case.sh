#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

# Runs one end-to-end case through tessarel-batch.
#
# A case is a folder holding:
#   script        the batch script, run in a fresh working directory
#   expected.out  what the run must print (standard output and error, exact;
#                 $SCRIPT stands for the script's path)
#   given/        optional: files copied into the working directory first
#   expected/     optional: files that must exist afterwards with exactly these bytes
#   absent        optional: paths, one a line, that must not exist afterwards
#   status        optional: the exit status expected (default 0)
#   setup         optional: a bash snippet run in the working directory before the script
set -u
batch=$1
case_dir=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ -d "$case_dir/given" ]; then cp -R "$case_dir/given/." "$work/"; fi
if [ -f "$case_dir/setup" ]; then (cd "$work" && bash "$case_dir/setup") || { echo "setup failed"; exit 1; }; fi

(cd "$work" && "$batch" "$case_dir/script") >"$work/.stdout" 2>&1
status=$?
failed=0

expected_status=0
if [ -f "$case_dir/status" ]; then expected_status=$(cat "$case_dir/status"); fi
if [ "$status" != "$expected_status" ]; then
  echo "exit status $status, expected $expected_status"
  failed=1
fi

# "$SCRIPT" in expected.out stands for the script's path.
script_path=$case_dir/script
expected_out=$(mktemp)
trap 'rm -rf "$work" "$expected_out"' EXIT
sed "s|\$SCRIPT|${script_path//|/\\|}|g" "$case_dir/expected.out" >"$expected_out"
if ! diff -u "$expected_out" "$work/.stdout"; then
  echo "the output differs from expected.out (above: - expected, + actual)"
  failed=1
fi

if [ -d "$case_dir/expected" ]; then
  while IFS= read -r -d '' file; do
    rel=${file#"$case_dir/expected/"}
    if [ ! -f "$work/$rel" ]; then
      echo "missing file: $rel"
      failed=1
    elif ! cmp -s "$file" "$work/$rel"; then
      echo "file differs: $rel"
      diff -u <(cat -A "$file") <(cat -A "$work/$rel") | head -40
      failed=1
    fi
  done < <(find "$case_dir/expected" -type f -print0)
fi

if [ -f "$case_dir/absent" ]; then
  while IFS= read -r rel; do
    [ -z "$rel" ] && continue
    if [ -e "$work/$rel" ]; then
      echo "should not exist: $rel"
      failed=1
    fi
  done <"$case_dir/absent"
fi

exit $failed

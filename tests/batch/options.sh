#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

# The options of tessarel-batch: --help and --version, a wrong option, and a
# script that still runs after them.
#   options.sh BATCH VERSION MANPAGE
# VERSION is the project's version as the build defines it; MANPAGE is the
# runner's manual page, which must describe every verb --help lists.
set -u
batch=$1
version=$2
manpage=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

# run ARGS...: status, standard output and standard error of one run.
run() {
  "$batch" "$@" >"$work/out" 2>"$work/err" </dev/null
  status=$?
}

run --version
[ "$status" = 0 ] || fail "--version: status $status"
[ "$(cat "$work/out")" = "tessarel-batch $version" ] || fail "--version printed: $(cat "$work/out")"
[ -s "$work/err" ] && fail "--version wrote to standard error"

run --help
[ "$status" = 0 ] || fail "--help: status $status"
[ -s "$work/err" ] && fail "--help wrote to standard error"
head -n 1 "$work/out" | grep -qx 'usage: tessarel-batch \[SCRIPT\]' || fail "--help does not start with the usage"
# The verbs of the step table, from its heading to the paragraph after it.
verbs=$(sed -n '/One step a line:/,/^Controls/ s/^  \([a-z][a-z-]*\) .*/\1/p' "$work/out")
[ "$(echo "$verbs" | wc -w)" -ge 7 ] || fail "--help lists too few verbs: $verbs"
for verb in $verbs; do
  # The runner knows the verb: a line with it alone is never an unknown verb.
  printf '%s\n' "$verb" | "$batch" >/dev/null 2>"$work/verb_err"
  grep -q 'unknown verb' "$work/verb_err" && fail "--help lists \"$verb\", which the runner does not know"
  grep -Eq "^\\.BI? \"?$verb( |\"|$)" "$manpage" || fail "the manual page does not describe \"$verb\""
done

# A wrong option, or too many arguments: the usage on standard error, status 2.
for args in "-x" "--frobnicate" "--help extra" "one two"; do
  # shellcheck disable=SC2086  # the arguments are split on purpose
  run $args
  [ "$status" = 2 ] || fail "\"$args\": status $status, expected 2"
  [ -s "$work/out" ] && fail "\"$args\" wrote to standard output"
  grep -qx 'usage: tessarel-batch \[SCRIPT\]' "$work/err" || fail "\"$args\" did not print the usage"
done

# "-" is standard input, not an option.
[ "$(echo 'echo still a script' | "$batch" -)" = "still a script" ] || fail "\"-\" no longer reads standard input"

exit $failed

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

# Builds the Debian package (scripts/package.sh) and checks it without
# installing it: unpacked into a temporary folder, it holds the programs, the
# desktop entry, the icon, the metainfo, the manual pages, the copyright and
# the changelog; desktop-file-validate, appstreamcli and lintian accept it;
# and its tessarel-batch runs the test example with the same output and the
# same delivered files as the one built in BUILD.
#   check_package.sh [BUILD]     (default: build)
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
built_batch=$root/${1:-build}/bin/tessarel-batch
id=org.tessarel_rezona.Tessarel

deb=$("$root/scripts/package.sh" | tail -n 1)
if [ ! -f "$deb" ]; then
  echo "FAIL: scripts/package.sh made no package"
  exit 1
fi
echo "package: $deb"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAIL: $*"
  failed=1
}

unpacked=$work/unpacked
dpkg-deb -x "$deb" "$unpacked" || fail "dpkg-deb cannot unpack the package"

for file in usr/bin/tessarel usr/bin/tessarel-batch \
  "usr/share/applications/$id.desktop" "usr/share/icons/hicolor/scalable/apps/$id.svg" \
  "usr/share/metainfo/$id.metainfo.xml" usr/share/man/man1/tessarel.1.gz usr/share/man/man1/tessarel-batch.1.gz \
  usr/share/doc/tessarel/copyright usr/share/doc/tessarel/changelog.gz; do
  [ -s "$unpacked/$file" ] || fail "missing or empty: /$file"
done
for program in tessarel tessarel-batch; do
  [ -x "$unpacked/usr/bin/$program" ] || fail "/usr/bin/$program is not executable"
done

# The desktop entry starts a program the package holds, with its icon, and
# the metainfo launches that entry.
desktop=$unpacked/usr/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$unpacked/usr/bin/$exec_name" ] || fail "the desktop entry starts \"$exec_name\", not in /usr/bin"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$unpacked/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the desktop entry's icon \"$icon\" is missing"
metainfo=$unpacked/usr/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$work/appstream.txt" 2>&1 || {
  cat "$work/appstream.txt"
  fail "appstreamcli rejects the metainfo"
}
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $id.desktop"

lintian --fail-on error "$deb" 2>&1 | grep -v 'running with root privileges' || true
lintian --fail-on error "$deb" >/dev/null 2>&1 || fail "lintian reports errors"

# The version is the program's, and dpkg-shlibdeps found the libraries.
version=$("$unpacked/usr/bin/tessarel-batch" --version)
[ "$version" = "tessarel-batch $(dpkg-deb -f "$deb" Version)" ] ||
  fail "package version $(dpkg-deb -f "$deb" Version), program: $version"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libstdc++6 libqt6widgets6 libdxflib3; do
  [[ $depends == *"$library "* ]] || fail "Depends lacks $library: $depends"
done

# The window program starts and keeps running (offscreen, stopped after 3 s).
(cd "$work" && QT_QPA_PLATFORM=offscreen timeout 3 "$unpacked/usr/bin/tessarel" >/dev/null 2>&1)
status=$?
[ "$status" = 124 ] || fail "the packaged tessarel ended with status $status instead of running"

# The test example, headless: the packaged runner against the built one, in
# the same folder so that the output can be compared byte for byte.
run_demo() {
  rm -rf "$work/run" && mkdir -p "$work/run/data"
  (cd "$work/run" && "$1" "$root/scripts/demo.batch") >"$work/$2.out" 2>&1 || fail "$2 runner: status $?"
  mv "$work/run/data" "$work/$2.data"
}
run_demo "$built_batch" built
run_demo "$unpacked/usr/bin/tessarel-batch" packaged
grep -q '^message: Временные файлы удалены' "$work/packaged.out" || fail "the packaged runner did not deliver"
diff -u "$work/built.out" "$work/packaged.out" || fail "the packaged runner prints otherwise than the built one"
diff -r "$work/built.data" "$work/packaged.data" || fail "the packaged runner delivers other files"

# The verbs whose libraries the runner loads as modules: the packaged runner
# exports the computed test example and draws its plan.
rm -rf "$work/run" && mkdir -p "$work/run/data"
(cd "$work/run" && printf '%s\n' 'click Button10' 'set fGuide.DirectoryEdit1 data' 'click fGuide.Button6' \
  'click fGuide.BitBtn1' 'set FileNameEdit1 data/ObCat.txt' 'set FileNameEdit2 data/PluzLeicaDat.txt' \
  'click Button3' 'export gpkg results.gpkg' 'plan plan.pdf' | "$unpacked/usr/bin/tessarel-batch" -) \
  >"$work/modules.out" 2>&1 || fail "modules: status $?"
grep -q '^message: Записан файл results.gpkg$' "$work/modules.out" || fail "the packaged runner did not export"
grep -q '^message: План записан в файл "plan.pdf"$' "$work/modules.out" || fail "the packaged runner drew no plan"

[ "$failed" = 0 ] && echo "package checked: $deb"
exit $failed

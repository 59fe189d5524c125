#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

# The plan sheet of the test example, written by the runner headless and read
# back with poppler as a user's viewer would: point names, the scale, the
# title block in Russian with the particulars typed in the main window,
# embedded fonts, the page size; the page renders; the PNG and SVG sheets and
# the sheet of a run that computed nothing.
# Usage: sheet_test.sh TESSAREL_BATCH
set -u
batch=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
failed=0
fail() {
  echo "$*"
  failed=1
}

cat >script <<'EOF'
set fGuide.DirectoryEdit1 .
click fGuide.Button6
set FileNameEdit1 ObCat.txt
set FileNameEdit2 PluzLeicaDat.txt
set FileNameEdit3 OluzLeicaDat.txt
set Edit6 Жилой дом на ул. Водной
set Edit12 И.И. Петров
click Button3
click Button16
plan plan.pdf 1:1000 A3-landscape
plan sheet.png 1:2000
plan sheet.svg fit A4-landscape
EOF
today=$(date +%d.%m.%Y)
"$batch" script >out.txt 2>&1 || fail "the runner failed: $(cat out.txt)"
for f in plan.pdf sheet.png sheet.svg; do
  grep -qF "message: План записан в файл \"$f\"" out.txt || fail "no message for $f: $(cat out.txt)"
done

text=$(pdftotext plan.pdf -) || fail "pdftotext cannot read the sheet"
for expected in BazaJKT0 T1 1:1000 "План съемки" "Условные обозначения" "станция съемки" \
  "Объект:" "Жилой дом на ул. Водной" "Расположение:" "по ул. Водная в Советском районе г. Челябинска" \
  "Заказчик:" "DID Ividudezo" "Подрядчик:" "ИП Бурмалев А.Н." "Вычислил:" "И.И. Петров" \
  "Проверил:" "А.Н. Бурмалев" "Дата:" "$today" "Масштаб:"; do
  grep -qF -- "$expected" <<<"$text" || fail "not in the PDF: $expected"
done
info=$(pdfinfo plan.pdf)
grep -q '^Pages: *1$' <<<"$info" || fail "not one page: $info"
grep -Eq '^Page size: +119[01](\.[0-9]+)? x 84[12](\.[0-9]+)? pts \(A3\)' <<<"$info" || fail "not A3 landscape: $info"
# Every font is embedded (the column "emb" says yes).
fonts=$(pdffonts plan.pdf | tail -n +3)
[ -n "$fonts" ] || fail "no fonts in the PDF"
while read -r line; do
  [ "$(awk '{print $(NF-4)}' <<<"$line")" = yes ] || fail "font not embedded: $line"
done <<<"$fonts"
pdftoppm -r 30 -png plan.pdf page || fail "pdftoppm cannot render the sheet"
[ -s page-1.png ] || fail "no rendered page"

# The PNG sheet: A4 portrait at 150 dots an inch; the SVG sheet: well-formed,
# with the title block's text.
/usr/bin/python3 - <<'EOF' || fail "the PNG or SVG sheet is wrong"
import struct, sys, xml.etree.ElementTree as ET
with open("sheet.png", "rb") as f:
    head = f.read(24)
assert head[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
width, height = struct.unpack(">II", head[16:24])
assert (width, height) == (int(210 * 150 / 25.4), int(297 * 150 / 25.4)), (width, height)
root = ET.parse("sheet.svg").getroot()
text = "".join(root.itertext())
for expected in ("План съемки", "Helen", "Масштаб:"):
    assert expected in text, expected
EOF

# An existing file is replaced only after a yes, the question naming it; a
# link (here to the user's catalog) and a folder are refused untouched; no
# temporary file is left beside the target.
cp ObCat.txt catalog.before
ln -s ObCat.txt link.svg
mkdir folder.pdf
cp plan.pdf plan.before
cat >again <<'EOF'
plan plan.pdf 1:2000
answer yes
plan plan.pdf 1:2000
plan link.svg
plan folder.pdf
EOF
"$batch" again >again.txt 2>&1 || fail "the runner failed: $(cat again.txt)"
grep -qF 'question [План]: Файл "plan.pdf" существует. Перезаписать? -> no' again.txt || fail "no question before replacing: $(cat again.txt)"
grep -qF 'question [План]: Файл "plan.pdf" существует. Перезаписать? -> yes' again.txt || fail "no yes: $(cat again.txt)"
[ "$(grep -c 'План записан в файл "plan.pdf"' again.txt)" = 1 ] || fail "replaced without a yes: $(cat again.txt)"
cmp -s plan.pdf plan.before && fail "the yes did not replace plan.pdf"
cmp -s ObCat.txt catalog.before || fail "a plan through a link overwrote the catalog"
[ -d folder.pdf ] || fail "the folder was replaced"
[ "$(grep -c 'не обычный файл' again.txt)" = 2 ] || fail "a link or a folder was not refused: $(cat again.txt)"
ls -a | grep -q '^\.tessarel-' && fail "a temporary file was left: $(ls -a)"

# A run that computed nothing: the sheet says so.
mkdir empty && cd empty || exit 1
echo "plan empty.pdf" | "$batch" - >out.txt 2>&1 || fail "the runner failed on nothing computed"
pdftotext empty.pdf - | tr '\n' ' ' | grep -q "Нет результатов вычислений" || fail "the empty sheet does not say so"
exit $failed

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

# The plan sheets of the test example and of a generated job, written by the
# runner headless and read back with poppler as a user's viewer would: every
# computed point on some sheet, labelled, no label cut by the frame or over
# another (check_pages.py), the scale, the title block in Russian with the
# particulars typed in the main window, embedded fonts, the page size; the
# pages render; the PNG and SVG sheets (the SVG's map clipped to its frame),
# the points a fitted or single sheet leaves out named, the test example
# with its field codes and a relief (line work, signs and contours drawn,
# the title block's systems from the runner, only sheets holding something),
# and the sheet of a run that computed nothing.
# Usage: sheet_test.sh TESSAREL_BATCH
set -u
batch=$1
here=$(cd "$(dirname "$0")" && pwd)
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
plan plan500.pdf 1:500 A4
plan plan1000l.pdf 1:1000 A4-landscape
plan sheet.png 1:2000 A4 1
plan many.png 1:2000
plan sheet.svg fit A4-landscape
plan one.pdf 1:1000 A4 1
plan none.pdf 1:1000 A4 99
plan origin.pdf 1:1000 A4 --origin "593450 2325420" --decimals 3
plan bad.pdf 1:1000 --origin 593450
EOF
today=$(date +%d.%m.%Y)
"$batch" script >out.txt 2>&1 || fail "the runner failed: $(cat out.txt)"
for f in plan.pdf plan500.pdf sheet.png sheet.svg one.pdf; do
  grep -qF "message: План записан в файл \"$f\"" out.txt || fail "no message for $f: $(cat out.txt)"
done

# Every computed point on some sheet, labelled inside the frame, no two
# labels over each other (A3 landscape at 1:1000, A4 portrait at 1:500).
cat Taheo >computed.txt && tail -n +2 Oluz >>computed.txt
# Without line work or relief every sheet holds a point: none is kept for
# a sight or orientation line passing over it.
/usr/bin/python3 "$here/check_pages.py" plan.pdf computed.txt 42.5 17.5 350 200 nonempty || fail "plan.pdf: labels"
/usr/bin/python3 "$here/check_pages.py" plan500.pdf computed.txt 37.5 17.5 150 200 nonempty || fail "plan500.pdf: labels"
/usr/bin/python3 "$here/check_pages.py" plan1000l.pdf computed.txt 31 24 250 100 nonempty || fail "plan1000l.pdf: labels"
# Several sheets go into one PDF; a picture takes one sheet and says so.
grep -qF 'в плане листов' out.txt || fail "a PNG of several sheets was not refused: $(cat out.txt)"
[ -e many.png ] && fail "a PNG of several sheets was written"
grep -qF 'Листа 99 нет' out.txt || fail "no message for a sheet beyond the grid: $(cat out.txt)"
# What a fitted sheet and a single sheet leave out is named.
grep -qF 'message: Не показаны на плане точки (1): Helen' out.txt || fail "the fit does not name Helen: $(cat out.txt)"
[ "$(grep -c 'message: Не показаны на плане точки' out.txt)" = 3 ] || fail "a single sheet names nothing: $(cat out.txt)"
# The sheet itself says the same, whole, beside its scale bar.
note=$(grep -A1 'План записан в файл "one.pdf"' out.txt | sed -n 's/^message: \(Не показаны на плане точки .*\)/\1/p')
[ -n "$note" ] && pdftotext one.pdf - | tr -s ' \n' '  ' | grep -qF -- "$note" || fail "one.pdf does not say: $note"

# A grid origin the user sets moves the sheets: the one of BazaJKT0 (593500,
# 2325500) then spans the east from 2325420, so the grid line 2325500 lies
# 80 mm from the map's left edge (at 37.5 mm); the heights have 3 decimals.
/usr/bin/python3 - <<'EOF' || fail "the grid origin or the decimals were not taken"
import re, subprocess
text = subprocess.run(["pdftotext", "-bbox", "origin.pdf", "-"], check=True, capture_output=True).stdout.decode()
word = re.compile(r'<word xMin="([\d.]+)" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>')
page = next(p for p in text.split("<page ")[1:] if ">BazaJKT0<" in p)
middles = [(float(a) + float(b)) / 2 * 25.4 / 72 for a, b, w in word.findall(page) if w == "2325500"]
assert middles and all(abs(m - 117.5) < 0.5 for m in middles), middles
assert ">186.238<" in text, "no height with 3 decimals"
EOF
grep -qF 'Начало разграфки "593450" не распознано' out.txt || fail "a bad origin was taken: $(cat out.txt)"
[ -e bad.pdf ] && fail "a plan with a bad origin was written"

text=$(pdftotext plan.pdf -) || fail "pdftotext cannot read the sheet"
for expected in BazaJKT0 T1 "Масштаб 1:1000" "План съемки" "Условные обозначения" "станция съемки" \
  "Объект:" "Жилой дом на ул. Водной" "Расположение:" "по ул. Водная в Советском районе г. Челябинска" \
  "Заказчик:" "DID Ividudezo" "Подрядчик:" "ИП Бурмалев А.Н." "Вычислил:" "И.И. Петров" \
  "Проверил:" "А.Н. Бурмалев" "Дата:" "$today" "Масштаб:" "Договор:" "Договор № 210 от 30 января 2015 г." \
  "Прибор:" "Лист:" "Система координат:" "Система высот:"; do
  grep -qF -- "$expected" <<<"$text" || fail "not in the PDF: $expected"
done
info=$(pdfinfo plan.pdf)
# One page a sheet, each saying "N из M".
pages=$(sed -n 's/^Pages: *//p' <<<"$info")
sheets=$(pdftotext plan.pdf - | grep -c "^[0-9]* из $pages$")
[ "$pages" -ge 2 ] && [ "$pages" = "$sheets" ] || fail "not one page a sheet: $pages pages, $sheets sheet numbers"
grep -Eq '^Page size: +119[01](\.[0-9]+)? x 84[12](\.[0-9]+)? pts \(A3\)' <<<"$info" || fail "not A3 landscape: $info"
# Every font is embedded (the column "emb" says yes).
fonts=$(pdffonts plan.pdf | tail -n +3)
[ -n "$fonts" ] || fail "no fonts in the PDF"
while read -r line; do
  [ "$(awk '{print $(NF-4)}' <<<"$line")" = yes ] || fail "font not embedded: $line"
done <<<"$fonts"
pdftoppm -r 30 -png plan.pdf page || fail "pdftoppm cannot render the sheet"
[ -n "$(ls page-*.png 2>/dev/null)" ] || fail "no rendered page"
if [ -n "${PLAN_PAGES_KEEP:-}" ]; then cp plan.pdf plan500.pdf sheet.svg sheet.png "$PLAN_PAGES_KEEP/"; fi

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
for expected in ("План съемки", "Helen", "Масштаб:", "Масштаб 1:"):
    assert expected in text, expected
# The map is clipped to its frame: one group with the clip path of the
# frame's rectangle holds the labels, and no label lies outside it.
ns = "{http://www.w3.org/2000/svg}"
assert root.find(".//%sclipPath[@id='map']/%srect" % (ns, ns)) is not None, "no clip path"
group = root.find(".//%sg[@clip-path='url(#map)']" % ns)
assert group is not None, "the map is not clipped"
assert "BazaJKT0" in "".join(group.itertext()), "the labels are not in the clipped map"
assert "BazaJKT0" not in "".join(t for g in root if g is not group for t in g.itertext()), "a label outside the map"
EOF

# A generated job of 300 points at 1:500 and 1:1000 on every paper: every point on a sheet,
# labelled, nothing cut or overlapping, no label left unplaced.
mkdir generated && cd generated || exit 1
/usr/bin/python3 "$here/generated_job.py" 300 27 || fail "no generated job"
cat >script <<'EOF'
set FileNameEdit1 GenCat.txt
set FileNameEdit2 GenDat.txt
click Button3
plan gen500.pdf 1:500 A4
plan gen1000.pdf 1:1000 A3-landscape
plan gen500l.pdf 1:500 A4-landscape
plan gen1000p.pdf 1:1000 A3
EOF
"$batch" script >out.txt 2>&1 || fail "the runner failed on the generated job: $(cat out.txt)"
[ "$(head -n 1 Taheo | tr -d ' \r')" -ge 300 ] || fail "the generated job did not compute: $(head -n 1 Taheo)"
/usr/bin/python3 "$here/check_pages.py" gen500.pdf Taheo 37.5 17.5 150 200 || fail "gen500.pdf: labels"
/usr/bin/python3 "$here/check_pages.py" gen1000.pdf Taheo 42.5 17.5 350 200 || fail "gen1000.pdf: labels"
/usr/bin/python3 "$here/check_pages.py" gen500l.pdf Taheo 31 24 250 100 || fail "gen500l.pdf: labels"
/usr/bin/python3 "$here/check_pages.py" gen1000p.pdf Taheo 31 29 250 300 || fail "gen1000p.pdf: labels"
grep -q 'Без подписи' out.txt && fail "labels left unplaced: $(grep 'Без подписи' out.txt)"
if [ -n "${PLAN_PAGES_KEEP:-}" ]; then cp gen500.pdf gen1000.pdf "$PLAN_PAGES_KEEP/"; fi
cd "$work" || exit 1

# The test example with field codes and a relief: the sheets draw the line
# work, the signs and the contours, and still every point is on a sheet,
# labelled, no label cut or over another (the contours' heights are words
# of the map too); the title block takes the systems the runner gives.
mkdir coded && cd coded || exit 1
cp ../ObCat.txt ../PluzLeicaDat.txt ../OluzLeicaDat.txt .
cp "$here/../e2e/linework_test_example/given/PluzLeicaCodes.txt" .
cat >script <<'EOF'
set FileNameEdit1 ObCat.txt
set FileNameEdit2 PluzLeicaDat.txt
set FileNameEdit3 OluzLeicaDat.txt
set Edit6 Многоэтажный многоквартирный жилой дом с подземной автопарковкой на улице Водной
click Button3
click Button16
relief 0.5 100
plan coded.pdf 1:500 A3-landscape --coordinates "МСК-74, зона 1" --heights "Балтийская 1977"
plan coded1000.pdf 1:1000 A4
plan plain1000.pdf 1:1000 A4 --heights
plan sheet.png 1:1000
EOF
"$batch" script >out.txt 2>&1 || fail "the runner failed on the coded example: $(cat out.txt)"
cat Taheo >computed.txt && tail -n +2 Oluz >>computed.txt
/usr/bin/python3 "$here/check_pages.py" coded.pdf computed.txt 42.5 17.5 350 200 || fail "coded.pdf: labels"
/usr/bin/python3 "$here/check_pages.py" coded1000.pdf computed.txt 37.5 17.5 150 200 || fail "coded1000.pdf: labels"
coded=$(pdftotext coded.pdf -)
for expected in "МСК-74, зона 1" "Балтийская 1977"; do
  grep -qF -- "$expected" <<<"$coded" || fail "not in the coded PDF: $expected"
done
# A long object name is wrapped in the title block at the size of the
# other rows, not made smaller.
/usr/bin/python3 - <<'EOF' || fail "the object's name is not wrapped at the rows' size"
import re, subprocess
text = subprocess.run(["pdftotext", "-bbox", "-f", "1", "-l", "1", "coded1000.pdf", "-"], check=True,
                      capture_output=True).stdout.decode()
words = re.findall(r'<word xMin="[\d.]+" yMin="([\d.]+)" xMax="[\d.]+" yMax="([\d.]+)">([^<]*)</word>', text)
size = {w: float(b) - float(a) for a, b, w in words}
rows = {round(float(a)) for a, b, w in words if w in ("Многоэтажный", "Водной")}
assert len(rows) == 2, rows
assert abs(size["Водной"] - size["Ividudezo"]) < 0.05 * size["Ividudezo"], (size["Водной"], size["Ividudezo"])
EOF
grep -qF 'После --heights нужен текст' out.txt || fail "--heights without a text was taken: $(cat out.txt)"
# The refusal of a picture of several sheets names the user's file.
grep -qF 'В файл "sheet.png" (PNG или SVG) пишется один лист' out.txt || fail "the refusal does not name sheet.png: $(cat out.txt)"
[ -e sheet.png ] && fail "a PNG of several sheets was written"
if [ -n "${PLAN_PAGES_KEEP:-}" ]; then cp coded.pdf coded1000.pdf "$PLAN_PAGES_KEEP/"; fi
cd "$work" || exit 1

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

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Tessarel_Rezona developers

# Exports the test example and a catalog with Cyrillic names to DXF through
# tessarel-batch, then reads both with ezdxf (tests/exchange/dxf_audit.py).
set -eu
batch=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
"$batch" "$here/example.batch" >example.out
/usr/bin/python3 "$here/../dxf_audit.py" example.dxf control=7 stations=6 survey=16 \
  sightlines=lines:20 resection=lines:2 \
  control:BazaJKT0=2325500,593500,215.7 stations:T1=2325403.518,593613.775,215.685 \
  survey:2=2325398.486,593550.010,239.967
mkdir cyrillic && cd cyrillic
cp "$here/ObCat.txt" .
"$batch" "$here/cyrillic.batch" >cyrillic.out
/usr/bin/python3 "$here/../dxf_audit.py" cyrillic.dxf control=2 \
  control:Рп1=2324953.47,593718.95,225.123 control:Репер12=2325500,593500,215.7

# Field codes: a surveyed point with a code on its code's layer (ЗД buildings,
# ЗАБ fences, БОРД kerbs, ДЕР trees, ОТМ spot heights), the rest on survey; in
# GeoPackage the code as the attribute code.
cd "$work" && mkdir coded && cd coded
cp "$here/../../e2e/linework_test_example/given/"* .
"$batch" "$here/coded.batch" >coded.out
/usr/bin/python3 "$here/../dxf_audit.py" coded.dxf survey=4 Здания=3 Заборы=4 Бордюры=3 Растительность=1 Отметки=1 \
  Здания=lines:1 Заборы=lines:2 Бордюры=lines:1 Здания:2=2325398.486,593550.010,239.967
ogrinfo -ro -q coded.gpkg survey -where "name = '2'" | grep -qx "  code (String) = ЗД" ||
  { echo "coded.gpkg: point 2 has no code ЗД"; exit 1; }
ogrinfo -ro -q coded.gpkg survey -where "name = 'HelenJKT'" | grep -qx "  code (String) = (null)" ||
  { echo "coded.gpkg: point HelenJKT has a code"; exit 1; }

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "exchange/stakeout.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>

#include "base/errors.h"
#include "exchange/exchange_messages.h"
#include "exchange/same_name_points.h"
#include "formats/fields.h"

namespace tessarel::exchange {
namespace {

constexpr std::string_view kCrLf = "\r\n";

bool printableAscii(std::string_view text) {
  for (unsigned char c : text)
    if (c <= ' ' || c > '~') return false;
  return true;
}

// A GSI-16 word: index, four characters of information, the sign and 16
// characters of data, right-aligned and filled with zeros.
std::string gsiWord(std::string_view index, std::string_view info, bool negative, const std::string& data) {
  return std::string(index) + std::string(info) + (negative ? "-" : "+") + std::string(16 - data.size(), '0') +
         data;
}

// A coordinate word in millimetres (unit digit 0).
std::string gsiLength(std::string_view index, double metres) {
  const long long mm = std::llround(metres * 1000);
  return gsiWord(index, "..10", mm < 0, std::to_string(std::llabs(mm)));
}

std::string field16(const std::string& text) {
  return text.size() >= 16 ? text : text + std::string(16 - text.size(), ' ');
}

// ICU's transliteration of Russian letters (BGN/PCGN), then of what is left
// to ASCII; the text as it is when the library lacks the transliterator
// (it then fails to fit as before and is left out with a note).
std::string latinLetters(std::string_view utf8) {
  static const std::unique_ptr<icu::Transliterator> transliterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> t(
        icu::Transliterator::createInstance("Russian-Latin/BGN; Latin-ASCII", UTRANS_FORWARD, status));
    return U_FAILURE(status) ? nullptr : std::move(t);
  }();
  if (!transliterator) return std::string(utf8);
  icu::UnicodeString text =
      icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  transliterator->transliterate(text);
  std::string out;
  text.toUTF8String(out);
  return out;
}

bool fitsField(std::string_view code, CodeField field) {
  if (code.empty() || code.size() > 16) return false;
  for (unsigned char c : code)
    if (c < ' ' || c > '~' || (c == ' ' && field == CodeField::Gsi)) return false;
  return field != CodeField::Gsi || code.front() != '0';
}

// The codes of the points as `field` takes them, and the notes on the ones
// it changed or left out.
struct FieldCodes {
  std::vector<std::string> codes;  // a point's code, "" for none
  std::vector<std::string> notes;
};
FieldCodes fieldCodes(const std::vector<StakeoutPoint>& points, CodeField field, std::string_view format) {
  FieldCodes out;
  std::vector<std::string> latin, leftOut;
  for (const StakeoutPoint& p : points) {
    const std::optional<std::string> code = p.code.empty() ? std::string() : codeForInstrument(p.code, field);
    out.codes.push_back(code.value_or(""));
    if (!code)
      leftOut.push_back(msg::pointWithCode(p.name, p.code));
    else if (*code != p.code) {
      const std::string pair = msg::codeAs(p.code, *code);
      if (std::find(latin.begin(), latin.end(), pair) == latin.end()) latin.push_back(pair);
    }
  }
  if (!latin.empty()) out.notes.push_back(msg::stakeoutCodesInLatin(format, latin));
  if (!leftOut.empty()) out.notes.push_back(msg::stakeoutCodesLeftOut(format, leftOut));
  return out;
}

constexpr StakeoutFormatRow kFormats[] = {
    {"gsi16", "GSI-16", ".gsi", gsi16Layout},
    {"sdr33", "SDR33", ".sdr", sdr33Layout},
    {"csv-nez", "CSV (N, E, Z)", ".csv", csvNezLayout},
};

}  // namespace

std::vector<StakeoutPoint> stakeoutPoints(const std::vector<ExportLayer>& layers) {
  std::vector<const ExportFeature*> features;
  for (const ExportLayer& layer : layers)
    if (layer.points)
      for (const ExportFeature& f : layer.features) features.push_back(&f);
  const PointsOncePerName once = oncePerName(features);
  if (!once.differing.empty()) {
    std::size_t unlisted = 0;
    const std::vector<std::string> names = differingNamesText(once.differing, unlisted);
    throw CommandError(msg::stakeoutNamesDiffer(names, unlisted));
  }
  // A point met in two layers (a station that was also surveyed) keeps the
  // field code that one of its repeats has, rather than its first kind.
  std::map<std::string, std::string> fieldCode;
  for (const ExportFeature* f : features)
    for (const Attribute& a : f->texts)
      if (a.field == "code" && !a.text.empty()) fieldCode.emplace(f->name, a.text);
  std::vector<StakeoutPoint> points;
  for (const ExportFeature* f : once.kept) {
    const GisPoint& p = f->vertices.front();
    const auto coded = fieldCode.find(f->name);
    points.push_back(
        {f->name, coded != fieldCode.end() ? coded->second : pointCode(*f), p.north, p.east, p.height});
  }
  return points;
}

std::span<const StakeoutFormatRow> stakeoutFormats() { return kFormats; }

const StakeoutFormatRow* stakeoutFormat(std::string_view name) {
  for (const StakeoutFormatRow& row : kFormats)
    if (row.name == name) return &row;
  return nullptr;
}

std::string stakeoutFormatNames() {
  std::string list;
  const std::size_t count = std::size(kFormats);
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) list += i + 1 == count ? " или " : ", ";
    list += kFormats[i].name;
  }
  return list;
}

std::optional<std::string> codeForInstrument(std::string_view code, CodeField field) {
  if (fitsField(code, field)) return std::string(code);
  if (std::string latin = latinLetters(code); fitsField(latin, field)) return latin;
  return std::nullopt;
}

StakeoutFile gsi16Layout(const std::vector<StakeoutPoint>& points, const std::string&) {
  const FieldCodes codes = fieldCodes(points, CodeField::Gsi, "GSI-16");
  std::string out;
  std::size_t block = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const StakeoutPoint& p = points[i];
    if (p.name.empty() || p.name.size() > 16 || !printableAscii(p.name) || (p.name.size() > 1 && p.name[0] == '0'))
      throw CommandError(msg::stakeoutNameNotFit(p.name, "GSI-16"));
    const std::string number = fixedText(static_cast<double>(++block % 10000), 0);
    out += "*" + gsiWord("11", std::string(4 - number.size(), '0') + number, false, p.name);
    if (!codes.codes[i].empty()) out += " " + gsiWord("71", "....", false, codes.codes[i]);
    out += " " + gsiLength("81", p.eastY) + " " + gsiLength("82", p.northX) + " " + gsiLength("83", p.heightH);
    out += kCrLf;
  }
  return {out, codes.notes};
}

StakeoutFile sdr33Layout(const std::vector<StakeoutPoint>& points, const std::string& job) {
  const FieldCodes codes = fieldCodes(points, CodeField::Sdr, "SDR33");
  // Header: the format and version, then at column 41 the units: angles in
  // degrees, distances in metres, pressure, temperature, coordinates in the
  // order north east, angles clockwise.
  std::string out = "00NMSDR33 V04-04.02" + std::string(21, ' ') + "111111";
  out += kCrLf;
  std::string jobName = printableAscii(job) ? job.substr(0, 16) : std::string("STAKEOUT");
  out += "10NM" + field16(jobName) + "121111";
  out += kCrLf;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const StakeoutPoint& p = points[i];
    if (p.name.empty() || p.name.size() > 16 || !printableAscii(p.name))
      throw CommandError(msg::stakeoutNameNotFit(p.name, "SDR33"));
    out += "08TP" + field16(p.name) + field16(fixedText(p.northX, 4)) + field16(fixedText(p.eastY, 4)) +
           field16(fixedText(p.heightH, 4)) + field16(codes.codes[i]);
    out += kCrLf;
  }
  return {out, codes.notes};
}

StakeoutFile csvNezLayout(const std::vector<StakeoutPoint>& points, const std::string&) {
  std::string out;
  for (const StakeoutPoint& p : points) {
    if (p.name.find_first_of(",\r\n\"") != std::string::npos ||
        p.code.find_first_of(",\r\n\"") != std::string::npos)
      throw CommandError(msg::stakeoutNameNotFit(p.name, "CSV"));
    out += p.name + "," + fixedText(p.northX, 3) + "," + fixedText(p.eastY, 3) + "," + fixedText(p.heightH, 3) +
           "," + p.code;
    out += kCrLf;
  }
  return {out, {}};
}

}  // namespace tessarel::exchange

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "exchange/dxf_faces.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdio>

#include "base/files.h"

namespace tessarel::exchange {
namespace {

constexpr int kLastGroupCode = 1071;

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::optional<int> groupCode(std::string_view line) {
  line = trimmed(line);
  if (line.empty() || line.size() > 4) return std::nullopt;
  int code = 0;
  const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), code);
  if (error != std::errc() || end != line.data() + line.size() || code < 0 || code > kLastGroupCode)
    return std::nullopt;
  return code;
}

// A handle: one to sixteen hex digits.
std::optional<unsigned long long> handleOf(std::string_view value) {
  value = trimmed(value);
  if (value.empty() || value.size() > 16) return std::nullopt;
  unsigned long long handle = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), handle, 16);
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  return handle;
}

bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

// dxflib's writer with its handles counted from `first`, and after the
// handle of each entry or entity the owner's handle (330), which its
// entity and layer writers leave out.
class OwnedWriter : public DL_WriterA {
 public:
  OwnedWriter(const std::string& path, unsigned long first) : DL_WriterA(path.c_str(), DL_Codes::AC1015) {
    m_handle = first;
  }
  void setOwner(int owner) { owner_ = owner; }

  using DL_WriterA::dxfString;
  void dxfString(int gc, const char* value) const override {
    DL_WriterA::dxfString(gc, value);
    if (gc == 5) DL_WriterA::dxfHex(330, owner_);
  }

 private:
  int owner_ = 0;
};

// What of the drawing the faces need: where its parts are, and its handles.
struct Drawing {
  const DxfPair* seed = nullptr;           // the value of $HANDSEED
  const DxfPair* layerTableEnd = nullptr;  // ENDTAB of the LAYER table
  const DxfPair* entitiesEnd = nullptr;    // ENDSEC of the ENTITIES
  std::optional<unsigned long long> layerTable, modelSpace;
  unsigned long long nextHandle = 1;  // above every handle of the drawing
  bool hasLayer = false;
};

// One entry of a section: its pairs from a code 0 to the next.
struct Entry {
  std::string_view type, name;
  std::optional<unsigned long long> handle;
};

std::optional<Drawing> surveyDrawing(const std::vector<DxfPair>& pairs, std::string_view layer) {
  Drawing d;
  std::string_view section, table;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const DxfPair& p = pairs[i];
    if (p.code == 9 && p.value == "$HANDSEED" && section == "HEADER" && i + 1 < pairs.size() &&
        pairs[i + 1].code == 5) {
      d.seed = &pairs[++i];
      const std::optional<unsigned long long> seed = handleOf(d.seed->value);
      if (!seed) return std::nullopt;
      d.nextHandle = std::max(d.nextHandle, *seed);
      continue;
    }
    if (p.code == 5 || p.code == 105) {
      const std::optional<unsigned long long> handle = handleOf(p.value);
      if (!handle || *handle == ULLONG_MAX) return std::nullopt;
      d.nextHandle = std::max(d.nextHandle, *handle + 1);
    }
    if (p.code != 0) continue;
    Entry e{p.value, {}, {}};
    for (std::size_t k = i + 1; k < pairs.size() && pairs[k].code != 0; ++k) {
      if (pairs[k].code == 2 && e.name.empty()) e.name = pairs[k].value;
      if (pairs[k].code == 5 && !e.handle) e.handle = handleOf(pairs[k].value);
    }
    if (e.type == "SECTION") {
      section = e.name;
    } else if (e.type == "ENDSEC") {
      if (section == "ENTITIES" && !d.entitiesEnd) d.entitiesEnd = &p;
      section = {};
    } else if (section == "TABLES" && e.type == "TABLE") {
      table = e.name;
      if (table == "LAYER") d.layerTable = e.handle;
    } else if (section == "TABLES" && e.type == "ENDTAB") {
      if (table == "LAYER" && !d.layerTableEnd) d.layerTableEnd = &p;
      table = {};
    } else if (table == "LAYER" && e.type == "LAYER") {
      d.hasLayer = d.hasLayer || sameName(e.name, layer);
    } else if (table == "BLOCK_RECORD" && e.type == "BLOCK_RECORD" && sameName(e.name, "*Model_Space")) {
      d.modelSpace = e.handle;
    }
  }
  if (!d.seed || !d.layerTableEnd || !d.entitiesEnd || !d.layerTable || !d.modelSpace) return std::nullopt;
  if (!(d.seed->end <= d.layerTableEnd->begin && d.layerTableEnd->end <= d.entitiesEnd->begin))
    return std::nullopt;
  return d;
}

// The handle `value` written as wide as `like` (the seed GDAL writes is
// padded with zeros to eight digits).
std::string hexLike(unsigned long long value, std::string_view like) {
  char text[24];
  std::snprintf(text, sizeof text, "%0*llX", static_cast<int>(trimmed(like).size()), value);
  return text;
}

std::string withLineEnds(std::string text, bool crlf) {
  if (!crlf) return text;
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace

std::optional<std::vector<DxfPair>> readDxfPairs(std::string_view bytes) {
  std::vector<DxfPair> pairs;
  std::size_t at = 0;
  // The next line, without its line end; false at the end or on a lone CR.
  auto nextLine = [&](std::string_view& line) {
    if (at >= bytes.size()) return false;
    const std::size_t lf = bytes.find('\n', at);
    const std::size_t stop = lf == std::string_view::npos ? bytes.size() : lf;
    line = bytes.substr(at, stop - at);
    at = lf == std::string_view::npos ? bytes.size() : lf + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line.find('\r') == std::string_view::npos;
  };
  while (at < bytes.size()) {
    DxfPair pair;
    pair.begin = at;
    std::string_view line;
    if (!nextLine(line)) return std::nullopt;
    const std::optional<int> code = groupCode(line);
    if (!code || !nextLine(pair.value)) return std::nullopt;
    pair.code = *code;
    pair.end = at;
    pairs.push_back(pair);
  }
  return pairs;
}

std::optional<std::string> addDxfFaces(std::string_view dxf, const std::string& layer,
                                       const std::vector<DxfFace>& faces, const std::string& scratch) {
  const std::optional<std::vector<DxfPair>> pairs = readDxfPairs(dxf);
  if (!pairs) return std::nullopt;
  const std::optional<Drawing> drawing = surveyDrawing(*pairs, layer);
  if (!drawing) return std::nullopt;
  const unsigned long long first = drawing->nextHandle;
  const unsigned long long wanted = faces.size() + 1;
  if (first > static_cast<unsigned long long>(INT_MAX) - wanted || *drawing->layerTable > INT_MAX ||
      *drawing->modelSpace > INT_MAX)
    return std::nullopt;

  // The layer takes the look of the layers GDAL adds: white, continuous,
  // the default line weight.
  DL_Dxf dxflib;
  unsigned long long next = first;
  {
    OwnedWriter writer(scratch, static_cast<unsigned long>(first));
    if (writer.openFailed()) return std::nullopt;
    if (!drawing->hasLayer) {
      writer.setOwner(static_cast<int>(*drawing->layerTable));
      dxflib.writeLayer(writer, DL_LayerData(layer, 0), DL_Attributes(layer, 7, -3, "Continuous", 1.0));
    }
    writer.setOwner(static_cast<int>(*drawing->modelSpace));
    const DL_Attributes onLayer(layer, 256, -1, "BYLAYER", 1.0);
    for (const DxfFace& f : faces) {
      const DL_3dFaceData face(f[0].east, f[0].north, f[0].height, f[1].east, f[1].north, f[1].height, f[2].east,
                               f[2].north, f[2].height, f[2].east, f[2].north, f[2].height);
      dxflib.write3dFace(writer, face, onLayer);
    }
    next = writer.getNextHandle();
    writer.close();
  }

  // What dxflib wrote, read back: the layer entry, then the faces.
  const std::string written = files::readAll(scratch);
  const std::optional<std::vector<DxfPair>> added = readDxfPairs(written);
  if (!added) return std::nullopt;
  std::size_t faceCount = 0;
  std::size_t facesBegin = written.size();
  for (const DxfPair& p : *added) {
    if (p.code != 0 || p.value != "3DFACE") continue;
    if (faceCount++ == 0) facesBegin = p.begin;
  }
  if (faceCount != faces.size()) return std::nullopt;
  const bool crlf =
      dxf.substr(drawing->entitiesEnd->begin, drawing->entitiesEnd->end - drawing->entitiesEnd->begin)
          .find('\r') != std::string_view::npos;

  const DxfPair& seed = *drawing->seed;
  const std::size_t seedAt = static_cast<std::size_t>(seed.value.data() - dxf.data());
  const std::size_t layerAt = drawing->layerTableEnd->begin;
  const std::size_t entitiesAt = drawing->entitiesEnd->begin;
  std::string out;
  out.reserve(dxf.size() + written.size() + written.size() / 8);
  out.append(dxf.substr(0, seedAt));
  out += hexLike(next, seed.value);
  out.append(dxf.substr(seedAt + seed.value.size(), layerAt - seedAt - seed.value.size()));
  out += withLineEnds(written.substr(0, facesBegin), crlf);
  out.append(dxf.substr(layerAt, entitiesAt - layerAt));
  out += withLineEnds(written.substr(facesBegin), crlf);
  out.append(dxf.substr(entitiesAt));
  return out;
}

}  // namespace tessarel::exchange

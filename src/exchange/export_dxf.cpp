// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// DXF: every layer a DXF layer; a point is a POINT with its height as Z and
// two TEXT labels beside it (name above, height below); a line a polyline;
// the relief's triangles 3DFACEs.
// The drawing is in metres, from the program's own header.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>

#include "base/cp1251.h"
#include "base/files.h"
#include "exchange/dxf_faces.h"
#include "exchange/dxf_header.h"
#include "exchange/export_gdal.h"
#include "exchange/export_writer.h"
#include "exchange/export_writers.h"
#include "exchange/relief_export.h"
#include "formats/fields.h"
#include "map/terrain/relief.h"

namespace tessarel::exchange {
namespace {

// OGR's style string for a text label; a quote in the text is escaped.
std::string labelStyle(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    if (c == '"' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return "LABEL(f:\"Arial\",t:\"" + escaped + "\",s:" + fixedText(kLabelHeightM, 2) + "g)";
}

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// A text value with its \U+xxxx escapes in upper case.
std::string upperCaseEscapes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] != '\\' || i + 1 >= text.size()) continue;
    if (text[i + 1] == '\\') {
      out += text[++i];
    } else if (text[i + 1] == 'U' && i + 6 < text.size() && text[i + 2] == '+' && isHex(text[i + 3]) &&
               isHex(text[i + 4]) && isHex(text[i + 5]) && isHex(text[i + 6])) {
      out += "U+";
      for (std::size_t k = i + 3; k <= i + 6; ++k)
        out += static_cast<char>(std::toupper(static_cast<unsigned char>(text[k])));
      i += 6;
    }
  }
  return out;
}

bool isAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// True when the name of a layer, or of a point's own CAD layer, holds a
// character outside ASCII.
bool hasNonAsciiName(const std::vector<ExportLayer>& layers) {
  for (const ExportLayer& layer : layers) {
    if (!isAscii(layer.name)) return true;
    for (const ExportFeature& f : layer.features)
      if (!isAscii(f.cadLayer)) return true;
  }
  return false;
}

}  // namespace

std::string upperCaseUnicodeEscapes(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  bool textValue = false;  // the line is the value of group code 1
  bool codeLine = true;    // lines alternate: group code, value
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    end = end == std::string_view::npos ? bytes.size() : end + 1;
    const std::string_view line = bytes.substr(start, end - start);
    if (codeLine) {
      std::string_view code = line;
      while (!code.empty() && (code.back() == '\n' || code.back() == '\r')) code.remove_suffix(1);
      while (!code.empty() && code.front() == ' ') code.remove_prefix(1);
      textValue = code == "1";
      out += line;
    } else {
      out += textValue ? upperCaseEscapes(line) : std::string(line);
    }
    codeLine = !codeLine;
    start = end;
  }
  return out;
}

void writeDxf(const ExportJob& job) {
  GdalWriter writer(job);
  // DXF of this version names its layers in the drawing's code page, and
  // GDAL writes them as given: layers named in Cyrillic (the line work's
  // code table, the relief's contours) go in Windows-1251, with the header
  // saying so. Texts are written as \U+ escapes whatever the code page.
  const bool cyrillic = job.relief || hasNonAsciiName(job.layers);
  std::string headerText(dxfHeaderTemplate());
  if (cyrillic) {
    const std::size_t key = headerText.find("$DWGCODEPAGE");
    const std::size_t value = key == std::string::npos ? key : headerText.find("ANSI_1252", key);
    if (value == std::string::npos) writer.fail();
    headerText.replace(value, 9, "ANSI_1251");
  }
  const std::string header = (std::filesystem::path(job.folder) / "header.dxf").string();
  files::writeAll(header, headerText);
  const std::string headerOption = "HEADER=" + header;
  const char* const options[] = {headerOption.c_str(), nullptr};
  auto dxfLayer = [&](const std::string& name) { return cyrillic ? cp1251::fromUtf8(name).bytes : name; };
  Dataset dataset = writer.create(job.onePath(), options);
  OGRLayer* out = dataset->CreateLayer("entities", nullptr, wkbUnknown, nullptr);
  if (!out) writer.fail();
  auto add = [&](const std::string& layerName, const OGRGeometry& geometry, const std::string* label) {
    OGRFeature feature(out->GetLayerDefn());
    feature.SetField("Layer", layerName.c_str());
    feature.SetGeometry(&geometry);
    if (label) feature.SetStyleString(labelStyle(*label).c_str());
    if (out->CreateFeature(&feature) != OGRERR_NONE) writer.fail();
  };
  for (const ExportLayer& layer : job.layers) {
    for (const ExportFeature& f : layer.features) {
      if (layer.points) {
        // A surveyed point with a field code goes on its code's layer.
        const std::string onLayer = dxfLayer(f.cadLayer.empty() ? layer.name : f.cadLayer);
        const GisPoint& p = f.vertices.front();
        add(onLayer, gisPoint(p), nullptr);
        const std::string height = fixedText(f.height, 3);
        add(onLayer, OGRPoint(p.east + kLabelOffsetM, p.north + kLabelOffsetM, p.height), &f.name);
        add(onLayer, OGRPoint(p.east + kLabelOffsetM, p.north - kLabelOffsetM - kLabelHeightM, p.height), &height);
      } else if (f.closed) {
        // A ring is written as a closed polyline.
        const OGRLineString line = lineOf(f, layer.flat);
        OGRLinearRing ring;
        ring.addSubLineString(&line);
        add(dxfLayer(layer.name), ring, nullptr);
      } else {
        add(dxfLayer(layer.name), lineOf(f, layer.flat), nullptr);
      }
    }
  }
  if (job.relief && !addReliefToDxf(*out, *job.relief)) writer.fail();
  writer.close(dataset);
  std::string written = files::readAll(job.onePath());
  // The relief's triangles as 3DFACEs (a surface to civil-design CAD
  // programs), which GDAL's writer cannot write: dxflib writes them into the
  // ENTITIES section of GDAL's file, still in the staging folder.
  if (job.relief && !job.relief->terrain.triangles.empty()) {
    const std::string scratch = (std::filesystem::path(job.folder) / "faces.dxf").string();
    std::optional<std::string> withFaces = addDxfFaces(written, kDxfTinLayer, dxfTinFaces(*job.relief), scratch);
    if (!withFaces) writer.fail();
    written = std::move(*withFaces);
  }
  files::writeAll(job.onePath(), upperCaseUnicodeEscapes(written));
}

}  // namespace tessarel::exchange

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "exchange/points_in.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "base/cp1251.h"
#include "base/errors.h"
#include "base/files.h"
#include "base/utf8.h"
#include "exchange/exchange_messages.h"
#include "exchange/export_layers.h"
#include "exchange/same_name_points.h"
#include "formats/catalog.h"
#include "formats/fields.h"
#include "formats/numbers.h"
#include "formats/raw/raw_registry.h"

namespace tessarel::exchange {
namespace {

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> fieldsOf(std::string_view line, char separator) {
  std::vector<std::string_view> fields;
  if (separator == ' ') {
    std::size_t i = 0;
    while (i < line.size()) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
      const std::size_t start = i;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
      if (i > start) fields.push_back(line.substr(start, i - start));
    }
    return fields;
  }
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = line.find(separator, start);
    fields.push_back(
        trimmed(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

// The lines of the file with their numbers, line ends of any kind.
std::vector<std::pair<std::size_t, std::string_view>> linesOf(std::string_view bytes) {
  std::vector<std::pair<std::size_t, std::string_view>> lines;
  std::size_t number = 0, start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = bytes.size();
    lines.emplace_back(++number, bytes.substr(start, end - start));
    if (end + 1 < bytes.size() && bytes[end] == '\r' && bytes[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

PointsIn readCsv(std::string_view bytes, std::string_view fileName, ColumnOrder order) {
  PointsIn in;
  in.source = PointsSource::Csv;
  const auto lines = linesOf(bytes);
  // The separator is the one the first row uses.
  for (const auto& [number, line] : lines) {
    if (trimmed(line).empty()) continue;
    in.separator = line.find(';') != std::string_view::npos   ? ';'
                   : line.find(',') != std::string_view::npos ? ','
                                                              : ' ';
    break;
  }
  bool first = true;
  for (const auto& [number, line] : lines) {
    if (trimmed(line).empty()) continue;
    const std::vector<std::string_view> fields = fieldsOf(line, in.separator);
    std::optional<double> a, b, h;
    if (fields.size() >= 4) {
      a = parseNumberToken(fields[1]);
      b = parseNumberToken(fields[2]);
      h = parseNumberToken(fields[3]);
    }
    const bool isFirst = first;
    first = false;
    if (!a || !b || !h) {
      if (isFirst) {  // a header
        in.header = true;
        continue;
      }
      throw ReadError(msg::pointsInBadRow(fileName, number, line));
    }
    NamedPoint p;
    p.name = std::string(fields[0]);
    p.point = order == ColumnOrder::NorthEast ? Point{*a, *b, *h} : Point{*b, *a, *h};
    p.line = number;
    in.points.push_back(p);
  }
  return in;
}

PointsIn readRawCoordinates(const raw::FormatRow& format, std::string_view bytes, std::string_view fileName) {
  PointsIn in;
  in.source = PointsSource::Raw;
  in.format = std::string(format.name);
  for (const raw::Record& record : format.read(bytes, fileName).records) {
    const auto* p = std::get_if<raw::CoordinateRecord>(&record);
    if (!p) continue;
    if (!p->northX || !p->eastY || !p->heightH)
      throw ReadError(msg::pointsInBadRecord(fileName, p->line, format.name));
    in.points.push_back(NamedPoint{p->point, Point{*p->northX, *p->eastY, *p->heightH}, p->line});
  }
  return in;
}

struct DocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

bool named(const xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE && xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

void collectCgPoints(const xmlNode* node, std::string_view fileName, std::vector<NamedPoint>& points) {
  for (; node; node = node->next) {
    if (named(node, "CgPoint")) {
      xmlChar* name = xmlGetProp(node, reinterpret_cast<const xmlChar*>("name"));
      xmlChar* text = xmlNodeGetContent(node);
      const std::string nameText = name ? reinterpret_cast<const char*>(name) : "";
      const std::string coordinates = text ? reinterpret_cast<const char*>(text) : "";
      xmlFree(name);
      xmlFree(text);
      const std::vector<std::string_view> words = fieldsOf(coordinates, ' ');
      std::optional<double> n, e, h;
      if (words.size() == 3) {
        n = parseNumberToken(words[0]);
        e = parseNumberToken(words[1]);
        h = parseNumberToken(words[2]);
      }
      const std::size_t line = static_cast<std::size_t>(xmlGetLineNo(node));
      if (!n || !e || !h) throw ReadError(msg::pointsInBadCgPoint(fileName, line, nameText));
      points.push_back(NamedPoint{nameText, Point{*n, *e, *h}, line});
    } else if (node->type == XML_ELEMENT_NODE) {
      collectCgPoints(node->children, fileName, points);
    }
  }
}

PointsIn readLandXml(std::string_view bytes, std::string_view fileName) {
  PointsIn in;
  in.source = PointsSource::LandXml;
  std::unique_ptr<xmlDoc, DocFree> doc(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                                     nullptr,
                                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!doc) throw ReadError(msg::pointsInNotXml(fileName));
  collectCgPoints(xmlDocGetRootElement(doc.get()), fileName, in.points);
  return in;
}

}  // namespace

PointsIn readPointsIn(std::string_view bytes, std::string_view fileName, ColumnOrder order) {
  const std::string_view head = trimmed(bytes.substr(0, 256));
  if (head.substr(0, 5) == "<?xml" || head.find("<LandXML") != std::string_view::npos)
    return readLandXml(bytes, fileName);
  if (const std::vector<const raw::FormatRow*> raws = raw::accepting(bytes); raws.size() == 1)
    return readRawCoordinates(*raws.front(), bytes, fileName);
  return readCsv(bytes, fileName, order);
}

std::vector<std::string> dropRepeatsAtTheSamePosition(PointsIn& in) {
  std::map<std::string, Point> firstPosition;
  std::vector<std::string> repeated;
  std::vector<NamedPoint> kept;
  for (NamedPoint& p : in.points) {
    const auto [it, added] = firstPosition.emplace(p.name, p.point);
    if (!added && samePosition(toGis(it->second), toGis(p.point))) {
      if (std::find(repeated.begin(), repeated.end(), p.name) == repeated.end()) repeated.push_back(p.name);
      continue;
    }
    kept.push_back(std::move(p));
  }
  in.points = std::move(kept);
  return repeated;
}

std::string catalogOf(const PointsIn& in, std::string_view fileName) {
  std::string out = catalog::headerLine(in.points.size()) + "\r\n";
  std::map<std::string, std::size_t> lineOfName;
  for (const NamedPoint& p : in.points) {
    // Names of a LandXML file are UTF-8; a text file's are UTF-8 or
    // Windows-1251 bytes.
    std::string name = p.name;
    if (in.source == PointsSource::LandXml || utf8::isValid(name)) {
      const cp1251::Encoded encoded = cp1251::fromUtf8(name);
      if (encoded.lossy) throw CommandError(msg::pointsInNameNotKept(fileName, p.line, p.name));
      name = encoded.bytes;
    }
    if (name.empty() || name.size() > kNameWidth || name.find_first_of(" \t") != std::string::npos)
      throw CommandError(msg::pointsInNameNotKept(fileName, p.line, p.name));
    const auto [it, added] = lineOfName.emplace(name, p.line);
    if (!added) throw CommandError(msg::pointsInNameTwice(fileName, it->second, p.line, p.name));
    out += catalog::normalisedRow(NamedPoint{name, p.point, p.line}) + "\r\n";
  }
  return out;
}

}  // namespace tessarel::exchange

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "exchange/landxml_writer.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlwriter.h>

#include <cerrno>
#include <memory>

#include "base/errors.h"
#include "base/files.h"
#include "base/messages.h"
#include "base/staging.h"
#include "base/version.h"
#include "exchange/exchange_messages.h"
#include "exchange/same_name_points.h"
#include "formats/fields.h"

namespace tessarel::exchange {
namespace {

constexpr const char* kNamespace = "http://www.landxml.org/schema/LandXML-1.2";

constexpr const char* kSurfaceName = "tin";

const xmlChar* x(const char* text) { return reinterpret_cast<const xmlChar*>(text); }

// "north east elevation" to the millimetre, as LandXML orders them.
std::string northEastElevation(const GisPoint& p) {
  return fixedText(p.north, 3) + " " + fixedText(p.east, 3) + " " + fixedText(p.height, 3);
}

class Writer {
 public:
  Writer(const std::string& path, const std::string& target) : path_(path), target_(target) {
    writer_ = xmlNewTextWriterFilename(path.c_str(), 0);
    if (!writer_) fail();
    xmlTextWriterSetIndent(writer_, 1);
    xmlTextWriterSetIndentString(writer_, x("  "));
  }
  ~Writer() {
    if (writer_) xmlFreeTextWriter(writer_);
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  // The writer does not say why it stopped; a full disk is the common cause.
  [[noreturn]] void fail() const {
    throw CommandError(msg::exportGdalFailed(
        target_, staging::noRoomLeft(path_) ? files::reasonOf(ENOSPC) : std::string("libxml2")));
  }
  void check(int result) const {
    if (result < 0) fail();
  }

  void startDocument() { check(xmlTextWriterStartDocument(writer_, nullptr, "UTF-8", nullptr)); }
  void endDocument() {
    check(xmlTextWriterEndDocument(writer_));
    xmlFreeTextWriter(writer_);  // flushes and closes the file
    writer_ = nullptr;
  }
  void start(const char* element) { check(xmlTextWriterStartElement(writer_, x(element))); }
  void end() { check(xmlTextWriterEndElement(writer_)); }
  void attribute(const char* name, const std::string& value) {
    check(xmlTextWriterWriteAttribute(writer_, x(name), x(value.c_str())));
  }
  void text(const std::string& value) { check(xmlTextWriterWriteString(writer_, x(value.c_str()))); }
  void element(const char* name, const std::string& value) {
    start(name);
    text(value);
    end();
  }

 private:
  xmlTextWriterPtr writer_ = nullptr;
  std::string path_;
  std::string target_;
};

void writeUnits(Writer& w) {
  w.start("Units");
  w.start("Metric");
  w.attribute("areaUnit", "squareMeter");
  w.attribute("linearUnit", "meter");
  w.attribute("volumeUnit", "cubicMeter");
  w.attribute("temperatureUnit", "celsius");
  w.attribute("pressureUnit", "milliBars");
  w.attribute("angularUnit", "decimal degrees");
  w.attribute("directionUnit", "decimal degrees");
  w.end();
  w.end();
}

// A group holds each name once (the schema's uPntName): repeats of a point
// are written once, a name with two positions refuses the file.
void refuseDifferingNames(const LandXmlContent& content, const std::string& target) {
  for (const ExportLayer& layer : content.pointLayers) {
    if (!layer.points) continue;
    const PointsOncePerName once = oncePerName(layer);
    if (once.differing.empty()) continue;
    std::size_t unlisted = 0;
    const std::vector<std::string> names = differingNamesText(once.differing, unlisted);
    throw CommandError(msg::landXmlNamesDiffer(target, layer.name, names, unlisted));
  }
}

void writeCgPoints(Writer& w, const ExportLayer& layer) {
  w.start("CgPoints");
  w.attribute("name", layer.name);
  for (const ExportFeature* f : oncePerName(layer).kept) {
    w.start("CgPoint");
    w.attribute("name", f->name);
    if (const std::string code = pointCode(*f); !code.empty()) w.attribute("code", code);
    w.text(northEastElevation(f->vertices.front()));
    w.end();
  }
  w.end();
}

void writePlanFeatures(Writer& w, const LandXmlPlanFeatures& group) {
  auto position = [&](const GisPoint& p) {
    return group.flat ? fixedText(p.north, 3) + " " + fixedText(p.east, 3) : northEastElevation(p);
  };
  w.start("PlanFeatures");
  w.attribute("name", group.name);
  for (const LandXmlPlanFeature& feature : group.features) {
    w.start("PlanFeature");
    w.attribute("name", feature.name);
    w.start("CoordGeom");
    for (std::size_t i = 1; i < feature.vertices.size(); ++i) {
      w.start("Line");
      w.element("Start", position(feature.vertices[i - 1]));
      w.element("End", position(feature.vertices[i]));
      w.end();
    }
    w.end();
    w.end();
  }
  w.end();
}

// An index of the model as an id of the file (P ids and face indexes
// count from 1).
std::string oneBased(int i) { return std::to_string(i + 1); }

void writeSurface(Writer& w, const map::TerrainModel& model) {
  double low = 0, high = 0;
  for (std::size_t i = 0; i < model.vertices.size(); ++i) {
    const double h = model.vertices[i].h;
    if (i == 0 || h < low) low = h;
    if (i == 0 || h > high) high = h;
  }
  w.start("Surfaces");
  w.start("Surface");
  w.attribute("name", kSurfaceName);
  w.start("Definition");
  w.attribute("surfType", "TIN");
  w.attribute("elevMax", fixedText(high, 3));
  w.attribute("elevMin", fixedText(low, 3));
  w.start("Pnts");
  for (std::size_t i = 0; i < model.vertices.size(); ++i) {
    const map::TerrainVertex3& v = model.vertices[i];
    w.start("P");
    w.attribute("id", oneBased(static_cast<int>(i)));
    w.text(fixedText(v.x, 3) + " " + fixedText(v.y, 3) + " " + fixedText(v.h, 3));
    w.end();
  }
  w.end();
  w.start("Faces");
  // Side k of a face runs from its corner k to corner k+1: it lies opposite
  // the model's corner (k + 2) mod 3.
  constexpr std::size_t kOpposite[] = {2, 0, 1};
  for (const map::TerrainTriangle& t : model.triangles) {
    std::string neighbours;
    int breaklineSides = 0;
    for (std::size_t side = 0; side < 3; ++side) {
      const int across = t.neighbour[kOpposite[side]];
      neighbours += (side ? " " : "") + (across < 0 ? std::string("0") : oneBased(across));
      if (t.constrained[kOpposite[side]]) breaklineSides |= 1 << side;
    }
    w.start("F");
    w.attribute("n", neighbours);
    if (breaklineSides) w.attribute("b", std::to_string(breaklineSides));
    w.text(oneBased(t.v[0]) + " " + oneBased(t.v[1]) + " " + oneBased(t.v[2]));
    w.end();
  }
  w.end();
  w.end();
  w.end();
  w.end();
}

struct DocFree {
  void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};

}  // namespace

void writeLandXmlFile(const std::string& path, const LandXmlContent& content, const std::string& target) {
  refuseDifferingNames(content, target);
  Writer w(path, target);
  w.startDocument();
  w.start("LandXML");
  w.attribute("xmlns", kNamespace);
  w.attribute("version", "1.2");
  w.attribute("date", content.date);
  w.attribute("time", content.time);
  writeUnits(w);
  if (content.crs) {
    w.start("CoordinateSystem");
    w.attribute("name", content.crs->name);
    if (!content.crs->epsgCode.empty()) w.attribute("epsgCode", content.crs->epsgCode);
    w.attribute("ogcWktCode", content.crs->wkt);
    w.end();
  }
  w.start("Application");
  w.attribute("name", std::string(kProgramName));
  w.attribute("version", std::string(kVersion));
  w.end();
  for (const ExportLayer& layer : content.pointLayers)
    if (layer.points && !layer.features.empty()) writeCgPoints(w, layer);
  for (const LandXmlPlanFeatures& group : content.planFeatures)
    if (!group.features.empty()) writePlanFeatures(w, group);
  if (content.terrain && !content.terrain->triangles.empty()) writeSurface(w, *content.terrain);
  w.end();
  w.endDocument();
}

std::optional<std::string> landXmlCrsText(const std::string& path) {
  std::unique_ptr<xmlDoc, DocFree> doc(
      xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
  if (!doc) return std::nullopt;
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  for (const xmlNode* node = root ? root->children : nullptr; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE || xmlStrcmp(node->name, x("CoordinateSystem")) != 0) continue;
    for (const char* attribute : {"ogcWktCode", "epsgCode"}) {
      xmlChar* value = xmlGetProp(node, x(attribute));
      if (!value) continue;
      std::string text(reinterpret_cast<const char*>(value));
      xmlFree(value);
      return std::string(attribute) == "epsgCode" ? "EPSG:" + text : text;
    }
  }
  return std::nullopt;
}

}  // namespace tessarel::exchange

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The LandXML writer: the line work's PlanFeatures valid against the schema
// with the points, the terrain model as a TIN Surface with its neighbours
// and breakline sides, a point met twice written once and a name with two
// positions refused.

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/errors.h"
#include "base/files.h"
#include "exchange/landxml_writer.h"
#include "exchange/same_name_points.h"
#include "support/temp_dir.h"

namespace tessarel::exchange {
namespace {

// True when the file at `path` is valid against the LandXML schema shipped
// with the tests.
bool validLandXml(const std::string& path) {
  xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(TESSAREL_LANDXML_SCHEMA);
  xmlSchemaPtr schema = xmlSchemaParse(parser);
  xmlSchemaValidCtxtPtr context = xmlSchemaNewValidCtxt(schema);
  const int result = schema ? xmlSchemaValidateFile(context, path.c_str(), 0) : -1;
  xmlSchemaFreeValidCtxt(context);
  xmlSchemaFree(schema);
  xmlSchemaFreeParserCtxt(parser);
  return result == 0;
}

ExportLayer points(const std::string& name, std::vector<std::string> names) {
  ExportLayer layer{name, true, {"kind"}, {}};
  double north = 593500;
  for (const std::string& n : names) {
    ExportFeature f;
    f.name = n;
    f.vertices = {{2325500, north += 10, 215.7}};
    f.texts = {{"kind", name}};
    layer.features.push_back(f);
  }
  return layer;
}

TEST(LandXml, LineWorkAndPointsAreValidAndInNorthEastOrder) {
  test::TempWorkDir dir;
  LandXmlContent content;
  content.date = "2026-12-16";
  content.time = "17:40:00";
  content.pointLayers = {points("control", {"Рп1", "A&<2>"}), points("survey", {})};
  content.planFeatures = {{"fence", {{"Забор 1", {{10, 20, 1}, {11, 21, 2}, {12, 23, 3}}}}}, {"empty", {}}};
  writeLandXmlFile("p.xml", content, "p.xml");
  EXPECT_TRUE(validLandXml("p.xml"));
  const std::string text = files::readAll("p.xml");
  EXPECT_NE(text.find("<CgPoint name=\"Рп1\" code=\"control\">593510.000 2325500.000 215.700</CgPoint>"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("name=\"A&amp;&lt;2&gt;\""), std::string::npos);
  EXPECT_NE(text.find("<Start>21.000 11.000 2.000</Start>"), std::string::npos);  // north first
  EXPECT_EQ(text.find("CgPoints name=\"survey\""), std::string::npos);            // empty groups left out
  EXPECT_EQ(text.find("empty"), std::string::npos);
}

// The attributes and the text of every F of the file, in order.
struct Face {
  std::string corners, neighbours, breaklines;
};
std::vector<Face> facesOf(const std::string& path) {
  std::vector<Face> faces;
  xmlDocPtr doc = xmlReadFile(path.c_str(), nullptr, 0);
  auto text = [](xmlChar* value) {
    std::string out = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return out;
  };
  std::vector<xmlNodePtr> open{xmlDocGetRootElement(doc)};
  while (!open.empty()) {
    xmlNodePtr node = open.back();
    open.pop_back();
    for (xmlNodePtr child = node->last; child; child = child->prev)
      if (child->type == XML_ELEMENT_NODE) open.push_back(child);
    if (xmlStrcmp(node->name, reinterpret_cast<const xmlChar*>("F")) == 0)
      faces.push_back({text(xmlNodeGetContent(node)),
                       text(xmlGetProp(node, reinterpret_cast<const xmlChar*>("n"))),
                       text(xmlGetProp(node, reinterpret_cast<const xmlChar*>("b")))});
  }
  xmlFreeDoc(doc);
  return faces;
}

TEST(LandXml, TheTerrainModelIsATinSurfaceWithItsNeighboursAndBreaklines) {
  test::TempWorkDir dir;
  // A square of four points (X north, Y east) cut by a breakline along the
  // diagonal from (0, 0) to (10, 10): two faces, each the other's neighbour
  // across the diagonal, which is a breakline side of both.
  map::TerrainInput input;
  input.points = {{"a", 0, 0, 100}, {"b", 10, 0, 101}, {"c", 10, 10, 102}, {"d", 0, 10, 103}};
  input.breaklines = {{{{0, 0, 100}, {10, 10, 102}}}};
  const map::TerrainModel model = map::buildTerrain(input);
  ASSERT_EQ(model.triangles.size(), 2u);
  LandXmlContent content;
  content.date = "2026-12-16";
  content.time = "17:40:00";
  content.terrain = &model;
  writeLandXmlFile("s.xml", content, "s.xml");
  EXPECT_TRUE(validLandXml("s.xml"));

  const std::string text = files::readAll("s.xml");
  EXPECT_NE(text.find("<Surface name=\"tin\">"), std::string::npos) << text;
  EXPECT_NE(text.find("surfType=\"TIN\" elevMax=\"103.000\" elevMin=\"100.000\""), std::string::npos);
  // Every vertex a P, north east elevation, ids from 1 in the model's order.
  for (std::size_t i = 0; i < model.vertices.size(); ++i) {
    const map::TerrainVertex3& v = model.vertices[i];
    char expected[96];
    std::snprintf(expected, sizeof expected, "<P id=\"%zu\">%.3f %.3f %.3f</P>", i + 1, v.x, v.y, v.h);
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
  const std::vector<Face> faces = facesOf("s.xml");
  ASSERT_EQ(faces.size(), 2u);
  for (std::size_t f = 0; f < 2; ++f) {
    SCOPED_TRACE(f);
    int corners[3];
    ASSERT_EQ(std::sscanf(faces[f].corners.c_str(), "%d %d %d", &corners[0], &corners[1], &corners[2]), 3);
    int across[3];
    ASSERT_EQ(std::sscanf(faces[f].neighbours.c_str(), "%d %d %d", &across[0], &across[1], &across[2]), 3);
    const int bits = std::atoi(faces[f].breaklines.c_str());
    // Side k runs from corner k to corner k+1: the diagonal is the side whose
    // ends are (0, 0) and (10, 10); it alone has the other face across and
    // the breakline bit.
    for (int side = 0; side < 3; ++side) {
      const map::TerrainVertex3& from = model.vertices[static_cast<std::size_t>(corners[side] - 1)];
      const map::TerrainVertex3& to = model.vertices[static_cast<std::size_t>(corners[(side + 1) % 3] - 1)];
      const bool diagonal = std::abs(from.x - from.y) < 1e-9 && std::abs(to.x - to.y) < 1e-9;
      EXPECT_EQ(across[side], diagonal ? static_cast<int>(2 - f) : 0) << side;
      EXPECT_EQ((bits >> side) & 1, diagonal ? 1 : 0) << side;
    }
  }
}

// A point written once per group: the repeats of a name within 1 mm (in
// plan, as a distance, and in height) are the same point; a name whose
// repeats lie farther apart refuses the file, every such name shown with
// each of its positions, and nothing is written.
TEST(LandXml, RepeatsOfAPointAreWrittenOnceAndNamesWithTwoPositionsRefused) {
  test::TempWorkDir dir;
  auto at = [](const std::string& name, double north, double east, double height) {
    ExportFeature f;
    f.name = name;
    f.vertices = {{east, north, height}};
    f.texts = {{"kind", "station"}};
    return f;
  };
  ExportLayer stations{"stations", true, {"kind"}, {}};
  stations.features = {at("ST1", 100, 200, 50), at("ST2", 110, 200, 50),
                       at("ST1", 100.0006, 200.0006, 50.001)};  // 0.85 mm in plan, 1 mm in height: the same
  LandXmlContent content;
  content.date = "2026-12-16";
  content.time = "17:40:00";
  content.pointLayers = {stations};
  writeLandXmlFile("once.xml", content, "once.xml");
  EXPECT_TRUE(validLandXml("once.xml"));
  const std::string text = files::readAll("once.xml");
  EXPECT_EQ(text.find("name=\"ST1\""), text.rfind("name=\"ST1\"")) << text;
  EXPECT_NE(text.find("<CgPoint name=\"ST1\" code=\"station\">100.000 200.000 50.000</CgPoint>"),
            std::string::npos);  // the first of them
  EXPECT_EQ(oncePerName(stations).repeated, std::vector<std::string>{"ST1"});

  struct Case {
    ExportFeature repeat;
    const char* shown;
  };
  const Case cases[] = {
      // 1.13 mm in plan though under 1 mm in north and in east each.
      {at("ST1", 100.0008, 200.0008, 50),
       "\"ST1\" (X 100.000, Y 200.000, H 50.000 и X 100.001, Y 200.001, H 50.000)"},
      {at("ST2", 110, 200, 50.0015), "\"ST2\" (X 110.000, Y 200.000, H 50.000 и X 110.000, Y 200.000, H 50.002)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    ExportLayer layer = stations;
    layer.features.push_back(c.repeat);
    content.pointLayers = {layer};
    try {
      writeLandXmlFile("two.xml", content, "out/two.xml");
      ADD_FAILURE() << "written";
    } catch (const CommandError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("\"out/two.xml\""), std::string::npos) << what;
      EXPECT_NE(what.find("слоя stations"), std::string::npos) << what;
      EXPECT_NE(what.find(c.shown), std::string::npos) << what;
    }
    EXPECT_FALSE(std::filesystem::exists("two.xml"));
  }

  // Every differing name is named, with all its positions, a third one too.
  ExportLayer both = stations;
  both.features.push_back(at("ST2", 110.5, 200, 50));
  both.features.push_back(at("ST2", 111, 200, 50));
  both.features.push_back(at("ST1", 101, 200, 50));
  size_t unlisted = 1;
  const std::vector<std::string> names = differingNamesText(oncePerName(both).differing, unlisted);
  EXPECT_EQ(unlisted, 0u);
  EXPECT_EQ(names, (std::vector<std::string>{
                       "\"ST2\" (X 110.000, Y 200.000, H 50.000; X 110.500, Y 200.000, H 50.000 и X 111.000, Y "
                       "200.000, H 50.000)",
                       "\"ST1\" (X 100.000, Y 200.000, H 50.000 и X 101.000, Y 200.000, H 50.000)"}));
}

}  // namespace
}  // namespace tessarel::exchange

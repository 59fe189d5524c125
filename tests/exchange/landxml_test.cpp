// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The LandXML writer: the line work's PlanFeatures valid against the schema
// with the points, and a group that would hold a name twice refused.

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <string>

#include "base/errors.h"
#include "base/files.h"
#include "exchange/landxml_writer.h"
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

TEST(LandXml, ANameTwiceInAGroupIsRefused) {
  test::TempWorkDir dir;
  LandXmlContent content;
  content.date = "2026-12-16";
  content.time = "17:40:00";
  content.pointLayers = {points("survey", {"1", "2", "1"})};
  try {
    writeLandXmlFile("p.xml", content, "out/p.xml");
    FAIL() << "written";
  } catch (const CommandError& e) {
    EXPECT_NE(std::string(e.what()).find("\"1\" встречается дважды"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace tessarel::exchange

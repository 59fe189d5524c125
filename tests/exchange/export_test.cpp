// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The export of the results: the axes, every format read back with GDAL,
// the coordinate reference system, targets that cannot be written, and the
// question before a file is replaced.

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/cp1251.h"
#include "base/files.h"
#include "commands/session.h"
#include "exchange/dxf_header.h"
#include "exchange/example_run.h"
#include "exchange/export_formats.h"
#include "exchange/export_layers.h"
#include "exchange/export_writer.h"
#include "exchange/gdal_session.h"
#include "map/results.h"

namespace tessarel::exchange {
namespace {

namespace fs = std::filesystem;
using test::ExampleRun;

// A local Transverse Mercator of the kind a surveyor's local zone is given
// in; the test example then lies near 54° N, 61° E.
const char* const kLocalZone =
    "+proj=tmerc +lat_0=0 +lon_0=61 +k=1 +x_0=2300000 +y_0=-5400000 +ellps=krass +units=m +no_defs";

// The layers of the test example and their sizes: 7 catalog points, 4
// stations and 2 resected stations, 16 surveyed points, a sight line per
// surveyed point and one per station to its orientation point, a triangle
// per task.
const std::map<std::string, int> kExampleLayers = {
    {"control", 7}, {"stations", 6}, {"survey", 16}, {"sightlines", 20}, {"resection", 2}};

struct DatasetCloser {
  void operator()(GDALDataset* d) const { GDALClose(d); }
};
using Dataset = std::unique_ptr<GDALDataset, DatasetCloser>;

Dataset openVector(const std::string& path) {
  registerGdal();
  return Dataset(GDALDataset::Open(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
}

// The first feature of the layer whose `field` is `value`.
std::unique_ptr<OGRFeature> featureWhere(OGRLayer& layer, const char* field, const std::string& value) {
  layer.ResetReading();
  while (OGRFeature* f = layer.GetNextFeature()) {
    std::unique_ptr<OGRFeature> owned(f);
    if (owned->GetFieldAsString(field) == value) return owned;
  }
  return nullptr;
}

std::set<std::string> folderListing(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

std::map<std::string, std::string> workingFiles() {
  std::map<std::string, std::string> bytes;
  for (const auto& entry : fs::directory_iterator("."))
    if (entry.is_regular_file()) bytes[entry.path().filename().string()] = files::readAll(entry.path().string());
  return bytes;
}

ExportRequest request(ExportFormat format, const std::string& path, const std::string& crs = {}) {
  ExportRequest r;
  r.format = format;
  r.path = path;
  r.crs = crs;
  return r;
}

TEST(Export, SurveyAxesBecomeEastingNorthing) {
  struct Case {
    Point survey;
    GisPoint gis;
  };
  const Case cases[] = {
      {{593500.000, 2325500.000, 215.700}, {2325500.000, 593500.000, 215.700}},
      {{-10.5, 20.25, -3}, {20.25, -10.5, -3}},
  };
  for (const Case& c : cases) {
    const GisPoint g = toGis(c.survey);
    EXPECT_EQ(g.east, c.gis.east);
    EXPECT_EQ(g.north, c.gis.north);
    EXPECT_EQ(g.height, c.gis.height);
  }
}

// Every format of the test example read back with GDAL's own readers.
TEST(Export, TheTestExampleReadsBackInEveryFormat) {
  ExampleRun run;
  run.computeAll();
  fs::create_directory("out");
  const auto before = workingFiles();

  struct Case {
    const char* format;
    const char* crs;
    bool fileSet;  // one file a layer: out/r_<layer>.<ext>
    bool hasZ;     // 3-D geometry
    bool lonLat;   // written in longitude/latitude
  };
  const Case cases[] = {
      {"gpkg", "", false, true, false},       {"shp", "", true, true, false},
      {"mif", "", true, false, false},        {"geojson", kLocalZone, true, true, true},
      {"kml", kLocalZone, false, true, true},
  };
  OGRSpatialReference local, wgs84;
  local.SetFromUserInput(kLocalZone);
  wgs84.SetWellKnownGeogCS("WGS84");
  wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  local.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  std::unique_ptr<OGRCoordinateTransformation> back(OGRCreateCoordinateTransformation(&wgs84, &local));

  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    const std::string extension = c.format;
    run.session.command(
        [&] { run.w.exportResults(request(*formatFromName(c.format), "out/r." + extension, c.crs)); });
    const auto events = run.ui.take();
    ASSERT_FALSE(events.empty());
    ASSERT_EQ(events.front(), "report [Экспорт результатов]") << events.front();

    for (const auto& [layerName, count] : kExampleLayers) {
      SCOPED_TRACE(layerName);
      const std::string path = c.fileSet ? "out/r_" + layerName + "." + extension : "out/r." + extension;
      Dataset dataset = openVector(path);
      ASSERT_TRUE(dataset) << path;
      OGRLayer* layer = c.fileSet ? dataset->GetLayer(0) : dataset->GetLayerByName(layerName.c_str());
      ASSERT_NE(layer, nullptr);
      EXPECT_EQ(layer->GetFeatureCount(), count);
      if (layerName != "control") continue;

      std::unique_ptr<OGRFeature> baza = featureWhere(*layer, "name", "BazaJKT0");
      ASSERT_TRUE(baza);
      OGRPoint p = *baza->GetGeometryRef()->toPoint();
      if (c.lonLat) {
        EXPECT_NEAR(p.getX(), 61.3, 0.1);  // longitude first, near the zone's meridian
        EXPECT_NEAR(p.getY(), 54.0, 0.5);
        p.transform(back.get());
      }
      EXPECT_NEAR(p.getX(), 2325500.000, 1e-3);  // east = Y
      EXPECT_NEAR(p.getY(), 593500.000, 1e-3);   // north = X
      if (c.hasZ) {
        EXPECT_NEAR(p.getZ(), 215.700, 1e-6);
      }
      if (!c.lonLat) {
        EXPECT_NEAR(baza->GetFieldAsDouble("H"), 215.700, 1e-9);
      }
    }
  }

  // The surveyed point of row 2 to the millimetre, and its station.
  Dataset gpkg = openVector("out/r.gpkg");
  std::unique_ptr<OGRFeature> two = featureWhere(*gpkg->GetLayerByName("survey"), "name", "2");
  ASSERT_TRUE(two);
  const OGRPoint* p = two->GetGeometryRef()->toPoint();
  EXPECT_NEAR(p->getX(), 2325398.486, 1e-6);
  EXPECT_NEAR(p->getY(), 593550.010, 1e-6);
  EXPECT_NEAR(p->getZ(), 239.967, 1e-6);
  EXPECT_STREQ(two->GetFieldAsString("station"), "BazaJKT0");
  std::unique_ptr<OGRFeature> t1 = featureWhere(*gpkg->GetLayerByName("stations"), "name", "T1");
  ASSERT_TRUE(t1);
  EXPECT_STREQ(t1->GetFieldAsString("orient"), "BazaJKT0");

  EXPECT_EQ(workingFiles(), before);  // the working files are only read
}

// DXF: one entities layer as GDAL reads it, the DXF layer in its Layer
// field; a point gives a POINT and two labels (name, height).
TEST(Export, DxfHoldsPointsLabelsAndLinesPerLayer) {
  ExampleRun run;
  run.computeAll();
  run.session.command([&] { run.w.exportResults(request(ExportFormat::Dxf, "r.dxf")); });
  Dataset dxf = openVector("r.dxf");
  ASSERT_TRUE(dxf);
  OGRLayer* entities = dxf->GetLayer(0);
  std::map<std::string, int> points, labels, lines;
  std::vector<std::string> bazaLabels;
  for (auto& f : *entities) {
    const std::string layer = f->GetFieldAsString("Layer");
    const OGRwkbGeometryType type = wkbFlatten(f->GetGeometryRef()->getGeometryType());
    const std::string text = f->GetFieldAsString("Text");
    if (type == wkbLineString) ++lines[layer];
    if (type == wkbPoint && text.empty()) {
      ++points[layer];
      const OGRPoint* p = f->GetGeometryRef()->toPoint();
      if (layer == "control" && std::abs(p->getX() - 2325500) < 1e-6) {
        EXPECT_NEAR(p->getY(), 593500.000, 1e-6);
        EXPECT_NEAR(p->getZ(), 215.700, 1e-6);
      }
    }
    if (type == wkbPoint && !text.empty()) {
      ++labels[layer];
      const OGRPoint* p = f->GetGeometryRef()->toPoint();
      if (layer == "control" && std::abs(p->getX() - 2325500) < 1) bazaLabels.push_back(text);
    }
  }
  for (const auto& [layerName, count] : kExampleLayers) {
    SCOPED_TRACE(layerName);
    const bool pointLayer = layerName == "control" || layerName == "stations" || layerName == "survey";
    EXPECT_EQ(points[layerName], pointLayer ? count : 0);
    EXPECT_EQ(labels[layerName], pointLayer ? 2 * count : 0);
    EXPECT_EQ(lines[layerName], pointLayer ? 0 : count);
  }
  EXPECT_EQ(bazaLabels, (std::vector<std::string>{"BazaJKT0", "215.700"}));
}

TEST(Export, CsvHoldsThePointsInSurveyAxes) {
  ExampleRun run;
  run.computeAll();
  run.session.command([&] { run.w.exportResults(request(ExportFormat::Csv, "r.csv")); });
  const files::Lines lines = files::splitLines(files::readAll("r.csv"));
  ASSERT_EQ(lines.size(), 1u + 7 + 6 + 16);
  EXPECT_EQ(lines[0], "name;north_X;east_Y;H;kind");
  EXPECT_EQ(lines[2], "BazaJKT0;593500.000;2325500.000;215.700;control");
  Dataset csv = openVector("r.csv");
  ASSERT_TRUE(csv);
  std::unique_ptr<OGRFeature> olT2 = featureWhere(*csv->GetLayer(0), "name", "olT2");
  ASSERT_TRUE(olT2);
  EXPECT_STREQ(olT2->GetFieldAsString("kind"), "resected");
  EXPECT_FALSE(fs::exists("r.prj"));  // no CRS, no .prj

  // With a CRS, a .prj beside it; without one again, the old .prj goes.
  run.ui.answers = {true};
  run.session.command([&] { run.w.exportResults(request(ExportFormat::Csv, "r.csv", kLocalZone)); });
  ASSERT_TRUE(fs::exists("r.prj"));
  OGRSpatialReference prj;
  std::string wkt = files::readAll("r.prj");
  char* prjLines[] = {wkt.data(), nullptr};
  ASSERT_EQ(prj.importFromESRI(prjLines), OGRERR_NONE);
  char* proj = nullptr;
  prj.exportToProj4(&proj);
  EXPECT_STREQ(proj, kLocalZone);
  CPLFree(proj);
  run.ui.answers = {true};
  run.session.command([&] { run.w.exportResults(request(ExportFormat::Csv, "r.csv")); });
  EXPECT_FALSE(fs::exists("r.prj"));
}

std::vector<std::string> layerNames(const std::vector<ExportLayer>& layers) {
  std::vector<std::string> names;
  for (const ExportLayer& layer : layers) names.push_back(layer.name);
  return names;
}

// The free stations of tests/e2e/survey_free_station (FS1 from P1, P2, P3,
// T5, P4; FS3 from P1..P4; FS2 refused) in a layer of their own, with the
// lines of their adjustments; a job without free stations has neither.
TEST(Export, FreeStationsAndTheirAdjustmentLinesAreLayersOfTheirOwn) {
  {
    ExampleRun example;
    example.computeAll();
    const std::vector<std::string> plain{"control", "stations", "survey", "sightlines", "resection"};
    EXPECT_EQ(layerNames(buildLayers(map::readResults(), LayerSet{})), plain);
  }
  ExampleRun run;
  for (const char* name : {"ObCat.txt", "PluzLeicaDat.txt"})
    files::writeAll(name, files::readAll(std::string(TESSAREL_FREE_STATION_CASE) + "/" + name));
  run.survey();
  run.ui.take();
  const map::Results results = map::readResults();
  const std::vector<ExportLayer> layers = buildLayers(results, LayerSet{});
  ASSERT_EQ(layerNames(layers), (std::vector<std::string>{"control", "stations", "freestations", "survey",
                                                          "sightlines", "freesights"}));
  const ExportLayer& stations = layers[1];
  const ExportLayer& free = layers[2];
  const ExportLayer& lines = layers[5];
  for (const ExportFeature& f : stations.features) EXPECT_NE(f.texts.at(1).text, "*") << f.name;
  ASSERT_EQ(free.features.size(), 2u);
  EXPECT_EQ(free.features[0].name, "FS1");
  ASSERT_EQ(free.features[0].texts.size(), 1u);
  EXPECT_EQ(free.features[0].texts[0].field, "kind");
  EXPECT_EQ(free.features[0].texts[0].text, "free");
  EXPECT_EQ(free.features[0].vertices.front().east, 1099.999);
  EXPECT_EQ(free.features[0].vertices.front().north, 1009.999);
  EXPECT_EQ(free.features[1].name, "FS3");
  ASSERT_EQ(lines.features.size(), 5u + 4u);
  std::vector<std::string> targets;
  for (const ExportFeature& f : lines.features) targets.push_back(f.texts.at(1).text + ">" + f.texts.at(2).text);
  EXPECT_EQ(targets, (std::vector<std::string>{"FS1>P1", "FS1>P2", "FS1>P3", "FS1>T5", "FS1>P4", "FS3>P1",
                                               "FS3>P2", "FS3>P3", "FS3>P4"}));
  // FS1 to T5: from the adjusted station to the point as computed before.
  const ExportFeature& toT5 = lines.features[3];
  EXPECT_EQ(toT5.texts.front().text, "free");
  ASSERT_EQ(toT5.vertices.size(), 2u);
  EXPECT_EQ(toT5.vertices[0].east, 1099.999);
  EXPECT_EQ(toT5.vertices[1].east, 1160.000);
  EXPECT_EQ(toT5.vertices[1].north, 1020.000);
  EXPECT_EQ(toT5.vertices[1].height, 100.900);

  // The layers come with the stations and with the sight lines.
  LayerSet noStations;
  noStations.stations = false;
  EXPECT_EQ(layerNames(buildLayers(results, noStations)),
            (std::vector<std::string>{"control", "survey", "sightlines", "freesights"}));
  LayerSet noLines;
  noLines.sightlines = false;
  EXPECT_EQ(layerNames(buildLayers(results, noLines)),
            (std::vector<std::string>{"control", "stations", "freestations", "survey"}));

  // In the CSV's kind column.
  run.session.command([&] { run.w.exportResults(request(ExportFormat::Csv, "r.csv")); });
  const files::Lines csv = files::splitLines(files::readAll("r.csv"));
  EXPECT_NE(std::find(csv.begin(), csv.end(), "FS1;1009.999;1099.999;100.400;free"), csv.end());
  EXPECT_NE(std::find(csv.begin(), csv.end(), "FS3;1100.000;1000.001;100.200;free"), csv.end());
}

// A text value's \U+xxxx escapes in upper case, an escaped backslash and
// every other group left as they are.
TEST(Export, DxfUnicodeEscapesAreUpperCase) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"  1\n\\U+0420\\U+043f1\n", "  1\n\\U+0420\\U+043F1\n"},
      {"  1\r\n\\\\U+043f\r\n", "  1\r\n\\\\U+043f\r\n"},                    // "\\" then plain text
      {"  8\n\\U+043f\n  1\nab\\U+04\n", "  8\n\\U+043f\n  1\nab\\U+04\n"},  // not text; too short
      {"  1\n\\U+00e9\\U+043fx\\U+043f", "  1\n\\U+00E9\\U+043Fx\\U+043F"},  // no final line end
  };
  for (const Case& c : cases) EXPECT_EQ(upperCaseUnicodeEscapes(c.in), c.out) << c.in;
}

// The format table: every runner name found, the message's list in order,
// and the files of a one-file format with its companion.
TEST(Export, TheFormatTableDescribesEveryFormat) {
  for (const ExportFormatRow& row : exportFormats()) {
    EXPECT_EQ(formatFromName(row.name), row.format);
    EXPECT_EQ(&formatRow(row.format), &row);
    EXPECT_NE(row.write, nullptr);
  }
  EXPECT_EQ(formatNameList(), "dxf, gpkg, shp, mif, csv, geojson, kml или landxml");
  const std::vector<ExportLayer> layers(1, ExportLayer{"control", true, {}, {}});
  EXPECT_EQ(plannedFiles(ExportFormat::Csv, "r.txt", layers, true), (std::vector<std::string>{"r.txt", "r.prj"}));
  EXPECT_EQ(plannedFiles(ExportFormat::Csv, "r.txt", layers, false), (std::vector<std::string>{"r.txt"}));
  EXPECT_EQ(plannedFiles(ExportFormat::MapInfo, "r.mif", layers, true),
            (std::vector<std::string>{"r_control.mif", "r_control.mid"}));
}

// Cyrillic names, written by the user in UTF-8 or in Windows-1251, read back
// as the same letters from every format.
TEST(Export, CyrillicNamesReadBackInEveryFormat) {
  test::TempWorkDir dir;
  test::RecordingUi ui;
  Session session(ui);
  files::writeAll("ObCat.txt", "2\r\nРп1 593718.950 2324953.470 225.123\r\n" +
                                   cp1251::fromUtf8("Репер12 593500 2325500 215.7\r\n").bytes);
  session.fMain.FileNameEdit1.text = "ObCat.txt";
  session.click(session.fMain.Button1);
  ui.take();
  struct Case {
    ExportFormat format;
    const char* path;
    const char* readPath;
    const char* nameField;
  };
  const Case cases[] = {
      {ExportFormat::GeoPackage, "c.gpkg", "c.gpkg", "name"},
      {ExportFormat::Shapefile, "c.shp", "c_control.shp", "name"},
      {ExportFormat::MapInfo, "c.mif", "c_control.mif", "name"},
      {ExportFormat::Csv, "c.csv", "c.csv", "name"},
      {ExportFormat::Dxf, "c.dxf", "c.dxf", "Text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    session.command([&] { session.fMain.exportResults(request(c.format, c.path)); });
    Dataset d = openVector(c.readPath);
    ASSERT_TRUE(d);
    EXPECT_TRUE(featureWhere(*d->GetLayer(0), c.nameField, "Рп1"));
    EXPECT_TRUE(featureWhere(*d->GetLayer(0), c.nameField, "Репер12"));
  }
}

TEST(Export, CrsGivenAsEpsgOrProjLandsInTheGeoPackage) {
  ExampleRun run;
  run.computeAll();
  for (const char* crs : {"EPSG:28404", kLocalZone}) {
    SCOPED_TRACE(crs);
    run.session.command([&] { run.w.exportResults(request(ExportFormat::GeoPackage, "r.gpkg", crs)); });
    run.ui.answers.push_back(true);  // the next one replaces this file
    Dataset d = openVector("r.gpkg");
    ASSERT_TRUE(d);
    const OGRSpatialReference* written = d->GetLayerByName("control")->GetSpatialRef();
    ASSERT_NE(written, nullptr);
    OGRSpatialReference given;
    ASSERT_EQ(given.SetFromUserInput(crs), OGRERR_NONE);
    const char* const ignoreMapping[] = {"IGNORE_DATA_AXIS_TO_SRS_AXIS_MAPPING=YES", nullptr};
    EXPECT_TRUE(written->IsSame(&given, ignoreMapping));
  }
}

TEST(Export, AnInvalidCrsIsRefusedWithGdalsReasonAndNothingWritten) {
  ExampleRun run;
  run.computeAll();
  fs::create_directory("out");
  struct Case {
    ExportFormat format;
    const char* crs;
    const char* shown;  // a part of the message
  };
  const Case cases[] = {
      {ExportFormat::GeoPackage, "EPSG:999999", "не принята: "},
      {ExportFormat::Shapefile, "+proj=nosuch +ellps=krass", "не принята: "},
      {ExportFormat::GeoPackage, "EPSG:4326", "не является плоской"},
      {ExportFormat::GeoJson, "", "укажите систему координат"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crs);
    run.session.command([&] { run.w.exportResults(request(c.format, "out/r.x", c.crs)); });
    const auto events = run.ui.take();
    ASSERT_EQ(events.size(), 1u);
    const std::size_t at = events[0].find(c.shown);
    ASSERT_NE(at, std::string::npos) << events[0];
    // GDAL's own reason follows the refusal.
    if (std::string(c.shown) == "не принята: ") {
      EXPECT_GT(events[0].size(), at + std::string(c.shown).size() + std::string(". Файлы не записаны.").size());
    }
    EXPECT_TRUE(folderListing("out").empty());
  }
}

TEST(Export, ATargetThatCannotBeWrittenIsNamedAndNothingIsLeft) {
  ExampleRun run;
  run.computeAll();
  fs::create_directories("out/folder.gpkg");
  fs::create_directory("locked");
  fs::permissions("locked", fs::perms::owner_read | fs::perms::owner_exec);
  struct Case {
    const char* path;
    const char* shown;
    bool needsNonRoot;
  };
  const Case cases[] = {
      {"missing/r.gpkg", "папка \"missing\" не существует", false},
      {"ObCat.txt/r.gpkg", "не существует", false},  // a path under a file
      {"out/folder.gpkg", "это папка", false},
      {"locked/r.gpkg", "нет доступа", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    if (c.needsNonRoot && ::geteuid() == 0) {
      std::printf("skipped %s: running as root, a read-only folder is writable\n", c.path);
      continue;
    }
    const auto before = folderListing(".");
    run.session.command([&] { run.w.exportResults(request(ExportFormat::GeoPackage, c.path)); });
    const auto events = run.ui.take();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find(std::string("\"") + c.path + "\""), std::string::npos) << events[0];
    EXPECT_NE(events[0].find(c.shown), std::string::npos) << events[0];
    EXPECT_EQ(folderListing("."), before);
    EXPECT_TRUE(folderListing("out/folder.gpkg").empty());
    EXPECT_TRUE(folderListing("locked").empty());
  }
  fs::permissions("locked", fs::perms::owner_all);
}

TEST(Export, AnExistingTargetIsReplacedOnlyAfterYes) {
  ExampleRun run;
  run.computeAll();
  files::writeAll("r.gpkg", "the user's own file");
  run.ui.answers = {false};
  run.session.command([&] { run.w.exportResults(request(ExportFormat::GeoPackage, "r.gpkg")); });
  EXPECT_EQ(run.ui.take(),
            (std::vector<std::string>{
                "question [Экспорт результатов]: Файл \"r.gpkg\" существует. Перезаписать? -> no"}));
  EXPECT_EQ(files::readAll("r.gpkg"), "the user's own file");

  // A Shapefile set written with a CRS, then again without one: its .prj
  // would describe the new set wrongly, so it goes.
  run.session.command([&] { run.w.exportResults(request(ExportFormat::Shapefile, "s.shp", "EPSG:28404")); });
  ASSERT_TRUE(fs::exists("s_control.prj"));
  run.ui.take();
  run.ui.answers = {true};
  run.session.command([&] { run.w.exportResults(request(ExportFormat::Shapefile, "s.shp")); });
  const auto events = run.ui.take();
  ASSERT_GE(events.size(), 2u);
  // The question names every member of the set that would be replaced.
  EXPECT_EQ(events[0].rfind("question [Экспорт результатов]: Файлы \"", 0), 0u) << events[0];
  EXPECT_NE(events[0].find("s_control.prj"), std::string::npos) << events[0];
  EXPECT_FALSE(fs::exists("s_control.prj"));
  Dataset shp = openVector("s_control.shp");
  ASSERT_TRUE(shp);
  EXPECT_EQ(shp->GetLayer(0)->GetSpatialRef(), nullptr);
}

TEST(Export, AvailableOnceThereIsSomethingToExport) {
  ExampleRun run;
  EXPECT_FALSE(run.w.exportAvailable());
  run.session.command([&] { run.w.exportResults(request(ExportFormat::GeoPackage, "r.gpkg")); });
  EXPECT_EQ(run.ui.take(),
            (std::vector<std::string>{"message: Нет результатов для экспорта: прочитайте каталог или "
                                      "выполните вычисление"}));
  EXPECT_FALSE(fs::exists("r.gpkg"));
  run.session.click(run.w.Button1);
  EXPECT_TRUE(run.w.exportAvailable());
}

}  // namespace
}  // namespace tessarel::exchange

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "exchange/export_writer.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "base/errors.h"
#include "base/messages.h"
#include "exchange/gdal_session.h"
#include "formats/fields.h"

namespace tessarel::exchange {
namespace {

namespace fs = std::filesystem;

struct DatasetCloser {
  void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using Dataset = std::unique_ptr<GDALDataset, DatasetCloser>;

constexpr const char* kSetFolder = "set";

std::string stemOf(const std::string& targetName) {
  const std::string stem = fs::path(targetName).stem().string();
  return stem.empty() ? targetName : stem;
}

std::vector<std::string> setExtensions(ExportFormat format, bool withCrs) {
  switch (format) {
    case ExportFormat::Shapefile:
      if (withCrs) return {".shp", ".shx", ".dbf", ".cpg", ".prj"};
      return {".shp", ".shx", ".dbf", ".cpg"};
    case ExportFormat::MapInfo:
      return {".mif", ".mid"};
    case ExportFormat::GeoJson:
      return {".geojson"};
    default:
      return {};
  }
}

// The staged name of a one-file format: the extension its driver expects.
std::string stagedName(ExportFormat format) {
  switch (format) {
    case ExportFormat::Dxf:
      return "export.dxf";
    case ExportFormat::GeoPackage:
      return "export.gpkg";
    case ExportFormat::Csv:
      return "export.csv";
    case ExportFormat::Kml:
      return "export.kml";
    default:
      return {};
  }
}

// OGR's style string for a text label; a quote in the text is escaped.
std::string labelStyle(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    if (c == '"' || c == '\\') escaped += '\\';
    escaped += c;
  }
  return "LABEL(f:\"Arial\",t:\"" + escaped + "\",s:" + fixedText(kLabelHeightM, 2) + "g)";
}

OGRPoint gisPoint(const GisPoint& p) { return OGRPoint(p.east, p.north, p.height); }

class Writer {
 public:
  Writer(const std::string& folder, const std::string& targetName, const ExportCrs* crs, const std::string& target)
      : folder_(folder), stem_(stemOf(targetName)), target_(target) {
    registerGdal();
    if (crs) {
      if (srs_.importFromWkt(crs->wkt.c_str()) != OGRERR_NONE) fail();
      srs_.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
      hasSrs_ = true;
    }
  }

  [[noreturn]] void fail() const {
    throw CommandError(msg::exportGdalFailed(target_, errors_.reason(std::string(msg::kExportGdalUnknownReason))));
  }

  Dataset create(const char* driverName, const std::string& name, CSLConstList options = nullptr) {
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(driverName);
    if (!driver) fail();
    Dataset dataset(driver->Create(name.c_str(), 0, 0, 0, GDT_Unknown, const_cast<char**>(options)));
    if (!dataset) fail();
    return dataset;
  }

  // Closes the dataset and checks that nothing failed on the way.
  void close(Dataset& dataset) {
    dataset.reset();
    if (errors_.failed()) fail();
  }

  // A layer of the GIS formats: name, H (points), the text attributes, and
  // 3-D geometry.
  void writeLayer(GDALDataset& dataset, const ExportLayer& layer, const std::string& name,
                  CSLConstList options = nullptr) {
    OGRLayer* out = dataset.CreateLayer(name.c_str(), hasSrs_ ? &srs_ : nullptr,
                                        layer.points ? wkbPoint25D : wkbLineString25D, const_cast<char**>(options));
    if (!out) fail();
    addField(*out, "name", OFTString);
    if (layer.points) addField(*out, "H", OFTReal);
    for (const std::string& field : layer.textFields) addField(*out, field.c_str(), OFTString);
    for (const ExportFeature& f : layer.features) {
      OGRFeature feature(out->GetLayerDefn());
      feature.SetField("name", f.name.c_str());
      if (layer.points) feature.SetField("H", f.height);
      for (const Attribute& a : f.texts) feature.SetField(a.field.c_str(), a.text.c_str());
      if (layer.points) {
        OGRPoint point = gisPoint(f.vertices.front());
        feature.SetGeometry(&point);
      } else {
        OGRLineString line;
        for (const GisPoint& v : f.vertices) line.addPoint(v.east, v.north, v.height);
        feature.SetGeometry(&line);
      }
      if (out->CreateFeature(&feature) != OGRERR_NONE) fail();
    }
  }

  // DXF: every layer a DXF layer; a point is a POINT with its height as Z and
  // two TEXT labels beside it (name above, height below); a line a polyline.
  void writeDxf(const std::string& path, const std::vector<ExportLayer>& layers) {
    Dataset dataset = create("DXF", path);
    OGRLayer* out = dataset->CreateLayer("entities", nullptr, wkbUnknown, nullptr);
    if (!out) fail();
    auto add = [&](const std::string& layerName, const OGRGeometry& geometry, const std::string* label) {
      OGRFeature feature(out->GetLayerDefn());
      feature.SetField("Layer", layerName.c_str());
      feature.SetGeometry(&geometry);
      if (label) feature.SetStyleString(labelStyle(*label).c_str());
      if (out->CreateFeature(&feature) != OGRERR_NONE) fail();
    };
    for (const ExportLayer& layer : layers) {
      for (const ExportFeature& f : layer.features) {
        if (layer.points) {
          const GisPoint& p = f.vertices.front();
          add(layer.name, gisPoint(p), nullptr);
          const std::string height = fixedText(f.height, 3);
          add(layer.name, OGRPoint(p.east + kLabelOffsetM, p.north + kLabelOffsetM, p.height), &f.name);
          add(layer.name, OGRPoint(p.east + kLabelOffsetM, p.north - kLabelOffsetM - kLabelHeightM, p.height),
              &height);
        } else {
          OGRLineString line;
          for (const GisPoint& v : f.vertices) line.addPoint(v.east, v.north, v.height);
          add(layer.name, line, nullptr);
        }
      }
    }
    close(dataset);
  }

  // CSV for spreadsheets: name;X;Y;H;kind with X north and Y east, as in the
  // coordinate lists.
  void writeCsv(const std::string& path, const std::vector<ExportLayer>& layers) {
    const char* const datasetOptions[] = {nullptr};
    Dataset dataset = create("CSV", path, datasetOptions);
    const char* const options[] = {"SEPARATOR=SEMICOLON", "STRING_QUOTING=IF_NEEDED", nullptr};
    OGRLayer* out = dataset->CreateLayer(stem_.c_str(), nullptr, wkbNone, const_cast<char**>(options));
    if (!out) fail();
    addField(*out, "name", OFTString);
    addField(*out, "X", OFTString);
    addField(*out, "Y", OFTString);
    addField(*out, "H", OFTString);
    addField(*out, "kind", OFTString);
    for (const ExportLayer& layer : layers) {
      if (!layer.points) continue;
      for (const ExportFeature& f : layer.features) {
        const GisPoint& p = f.vertices.front();
        OGRFeature feature(out->GetLayerDefn());
        feature.SetField("name", f.name.c_str());
        feature.SetField("X", fixedText(p.north, 3).c_str());
        feature.SetField("Y", fixedText(p.east, 3).c_str());
        feature.SetField("H", fixedText(p.height, 3).c_str());
        feature.SetField("kind", f.texts.front().text.c_str());
        if (out->CreateFeature(&feature) != OGRERR_NONE) fail();
      }
    }
    close(dataset);
  }

  void useLocalSystemIfNone() {
    if (hasSrs_) return;
    srs_.SetLocalCS("local");
    srs_.SetLinearUnits(SRS_UL_METER, 1.0);
    hasSrs_ = true;
  }

  const std::string& folder() const { return folder_; }
  const std::string& stem() const { return stem_; }

 private:
  void addField(OGRLayer& layer, const char* name, OGRFieldType type) {
    OGRFieldDefn field(name, type);
    if (type == OFTReal) {
      field.SetWidth(12);
      field.SetPrecision(3);
    } else {
      field.SetWidth(64);
    }
    if (layer.CreateField(&field) != OGRERR_NONE) fail();
  }

  std::string folder_;
  std::string stem_;
  std::string target_;
  OGRSpatialReference srs_;
  bool hasSrs_ = false;
  GdalErrors errors_;
};

// The bounds MapInfo needs for the layer's coordinates (it stores them in
// a grid over these bounds), with a margin.
std::string mapInfoBounds(const ExportLayer& layer) {
  double minE = 0, minN = 0, maxE = 0, maxN = 0;
  bool first = true;
  for (const ExportFeature& f : layer.features)
    for (const GisPoint& p : f.vertices) {
      if (first || p.east < minE) minE = p.east;
      if (first || p.east > maxE) maxE = p.east;
      if (first || p.north < minN) minN = p.north;
      if (first || p.north > maxN) maxN = p.north;
      first = false;
    }
  constexpr double kMarginM = 1000;
  return "BOUNDS=" + fixedText(minE - kMarginM, 0) + "," + fixedText(minN - kMarginM, 0) + "," +
         fixedText(maxE + kMarginM, 0) + "," + fixedText(maxN + kMarginM, 0);
}

}  // namespace

bool writesFileSet(ExportFormat format) {
  return format == ExportFormat::Shapefile || format == ExportFormat::MapInfo || format == ExportFormat::GeoJson;
}

std::vector<std::string> plannedFiles(ExportFormat format, const std::string& targetName,
                                      const std::vector<ExportLayer>& layers, bool withCrs) {
  if (!writesFileSet(format)) return {targetName};
  std::vector<std::string> names;
  for (const ExportLayer& layer : layers)
    for (const std::string& extension : setExtensions(format, withCrs))
      names.push_back(stemOf(targetName) + "_" + layer.name + extension);
  return names;
}

std::vector<std::string> setMembers(ExportFormat format, const std::string& targetName,
                                    const std::vector<ExportLayer>& layers) {
  return plannedFiles(format, targetName, layers, true);
}

std::vector<StagedFile> writeLayers(ExportFormat format, const std::string& folder, const std::string& targetName,
                                    const std::vector<ExportLayer>& layers, const ExportCrs* crs,
                                    const std::string& targetForMessages) {
  Writer writer(folder, targetName, crs, targetForMessages);
  const std::string single = (fs::path(folder) / stagedName(format)).string();
  // A set is written into a folder of its own whose name the drivers cannot
  // take for a file name with an extension.
  const fs::path setFolder = fs::path(folder) / kSetFolder;
  if (writesFileSet(format)) fs::create_directory(setFolder);
  switch (format) {
    case ExportFormat::Dxf:
      writer.writeDxf(single, layers);
      break;
    case ExportFormat::Csv:
      writer.writeCsv(single, layers);
      break;
    case ExportFormat::GeoPackage: {
      Dataset dataset = writer.create("GPKG", single);
      for (const ExportLayer& layer : layers) writer.writeLayer(*dataset, layer, layer.name);
      writer.close(dataset);
      break;
    }
    case ExportFormat::Kml: {
      const char* const options[] = {"NameField=name", "AltitudeMode=absolute", nullptr};
      Dataset dataset = writer.create("KML", single, options);
      for (const ExportLayer& layer : layers) writer.writeLayer(*dataset, layer, layer.name);
      writer.close(dataset);
      break;
    }
    case ExportFormat::Shapefile: {
      Dataset dataset = writer.create("ESRI Shapefile", setFolder.string());
      const char* const options[] = {"ENCODING=UTF-8", nullptr};
      for (const ExportLayer& layer : layers)
        writer.writeLayer(*dataset, layer, writer.stem() + "_" + layer.name, options);
      writer.close(dataset);
      break;
    }
    case ExportFormat::MapInfo: {
      // Without a CRS, a MapInfo file would be taken as longitude/latitude:
      // it says NonEarth in metres instead.
      writer.useLocalSystemIfNone();
      const char* const datasetOptions[] = {"FORMAT=MIF", nullptr};
      Dataset dataset = writer.create("MapInfo File", setFolder.string(), datasetOptions);
      for (const ExportLayer& layer : layers) {
        const std::string bounds = mapInfoBounds(layer);
        const char* const options[] = {"ENCODING=CP1251", bounds.c_str(), nullptr};
        writer.writeLayer(*dataset, layer, writer.stem() + "_" + layer.name, options);
      }
      writer.close(dataset);
      break;
    }
    case ExportFormat::GeoJson:
      for (const ExportLayer& layer : layers) {
        const std::string name = writer.stem() + "_" + layer.name + ".geojson";
        Dataset dataset = writer.create("GeoJSON", (setFolder / name).string());
        const char* const options[] = {"RFC7946=YES", "COORDINATE_PRECISION=9", nullptr};
        writer.writeLayer(*dataset, layer, layer.name, options);
        writer.close(dataset);
      }
      break;
  }

  std::vector<StagedFile> files;
  if (!writesFileSet(format)) {
    files.push_back({stagedName(format), targetName});
    return files;
  }
  for (const auto& entry : fs::directory_iterator(setFolder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file()) files.push_back({(fs::path(kSetFolder) / name).string(), name});
  }
  std::sort(files.begin(), files.end(), [](const StagedFile& a, const StagedFile& b) { return a.final < b.final; });
  return files;
}

}  // namespace tessarel::exchange

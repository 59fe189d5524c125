// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "exchange/export_gdal.h"

#include <cerrno>
#include <filesystem>

#include "base/errors.h"
#include "base/files.h"
#include "base/messages.h"
#include "base/staging.h"
#include "exchange/relief_export.h"

namespace tessarel::exchange {

namespace fs = std::filesystem;

std::string ExportJob::onePath(std::string_view extension) const {
  return (fs::path(folder) / (std::string(kStagedStem) + std::string(extension))).string();
}

std::string ExportJob::setFolder() const { return (fs::path(folder) / kSetFolder).string(); }

std::string ExportJob::setStem(const ExportLayer& layer) const { return stem + "_" + layer.name; }

OGRPoint gisPoint(const GisPoint& p) { return OGRPoint(p.east, p.north, p.height); }

GdalWriter::GdalWriter(const ExportJob& job) : job_(job) {
  registerGdal();
  if (job.crs) {
    if (srs_.importFromWkt(job.crs->wkt.c_str()) != OGRERR_NONE) fail();
    srs_.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    hasSrs_ = true;
  }
}

void GdalWriter::fail() const {
  // A writer that stops on a full disk does not always say why.
  const std::string unknown =
      staging::noRoomLeft(job_.folder) ? files::reasonOf(ENOSPC) : std::string(msg::kExportGdalUnknownReason);
  throw CommandError(msg::exportGdalFailed(job_.target, errors_.reason(unknown)));
}

Dataset GdalWriter::create(const std::string& path, CSLConstList options) {
  GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(job_.format.driver);
  if (!driver) fail();
  if (!options) options = job_.format.datasetOptions;
  Dataset dataset(driver->Create(path.c_str(), 0, 0, 0, GDT_Unknown, const_cast<char**>(options)));
  if (!dataset) fail();
  return dataset;
}

void GdalWriter::close(Dataset& dataset) {
  dataset.reset();
  if (errors_.failed()) fail();
}

void GdalWriter::writeLayer(GDALDataset& dataset, const ExportLayer& layer, const std::string& name,
                            CSLConstList options) {
  if (!options) options = job_.format.layerOptions;
  OGRLayer* out =
      dataset.CreateLayer(name.c_str(), hasSrs_ ? &srs_ : nullptr, geometryType(layer), const_cast<char**>(options));
  if (!out) fail();
  addField(*out, "name", OFTString);
  if (layer.points) addField(*out, "H", OFTReal);
  for (const std::string& field : layer.textFields) addField(*out, field.c_str(), OFTString);
  for (const std::string& field : layer.numberFields) addField(*out, field.c_str(), OFTReal);
  for (const ExportFeature& f : layer.features) {
    OGRFeature feature(out->GetLayerDefn());
    feature.SetField("name", f.name.c_str());
    if (layer.points) feature.SetField("H", f.height);
    for (const Attribute& a : f.texts) feature.SetField(a.field.c_str(), a.text.c_str());
    for (std::size_t i = 0; i < f.numbers.size() && i < layer.numberFields.size(); ++i)
      feature.SetField(layer.numberFields[i].c_str(), f.numbers[i]);
    if (layer.points) {
      OGRPoint point = gisPoint(f.vertices.front());
      feature.SetGeometry(&point);
    } else if (layer.areas) {
      OGRPolygon area = ringOf(f, layer.flat);
      feature.SetGeometry(&area);
    } else {
      OGRLineString line = lineOf(f, layer.flat);
      if (f.closed) line.addPoint(line.getX(0), line.getY(0), line.getZ(0));
      feature.SetGeometry(&line);
    }
    if (out->CreateFeature(&feature) != OGRERR_NONE) fail();
  }
}

void GdalWriter::writeRelief(GDALDataset& dataset, const std::string& prefix, CSLConstList options) {
  if (job_.relief && !addReliefLayers(dataset, *job_.relief, hasSrs_ ? &srs_ : nullptr, prefix, options)) fail();
}

void GdalWriter::writeReliefLayer(GDALDataset& dataset, ReliefLayer which, const std::string& name,
                                  CSLConstList options) {
  if (!options) options = job_.format.layerOptions;
  if (job_.relief && !addReliefLayer(dataset, *job_.relief, which, hasSrs_ ? &srs_ : nullptr, name, options))
    fail();
}

OGRLineString lineOf(const ExportFeature& f, bool flat) {
  OGRLineString line;
  for (const GisPoint& v : f.vertices) {
    if (flat) line.addPoint(v.east, v.north);
    else line.addPoint(v.east, v.north, v.height);
  }
  return line;
}

OGRPolygon ringOf(const ExportFeature& f, bool flat) {
  OGRLinearRing ring;
  for (const GisPoint& v : f.vertices) {
    if (flat) ring.addPoint(v.east, v.north);
    else ring.addPoint(v.east, v.north, v.height);
  }
  ring.closeRings();
  OGRPolygon area;
  area.addRing(&ring);
  return area;
}

OGRwkbGeometryType geometryType(const ExportLayer& layer) {
  if (layer.points) return wkbPoint25D;
  if (layer.areas) return layer.flat ? wkbPolygon : wkbPolygon25D;
  return layer.flat ? wkbLineString : wkbLineString25D;
}

void GdalWriter::addField(OGRLayer& layer, const char* name, OGRFieldType type) {
  OGRFieldDefn field(name, type);
  if (type == OFTReal) {
    field.SetWidth(12);
    field.SetPrecision(3);
  } else {
    field.SetWidth(64);
  }
  if (layer.CreateField(&field) != OGRERR_NONE) fail();
}

void GdalWriter::useIfNoCrs(const OGRSpatialReference& srs) {
  if (hasSrs_) return;
  srs_ = srs;
  hasSrs_ = true;
}

}  // namespace tessarel::exchange

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// What the GDAL writers of the export share: datasets that close
// themselves, the job's CRS as GDAL's spatial reference, GDAL's errors
// turned into the command's error, and a layer of points or lines with
// their attributes.

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <memory>
#include <string>

#include "exchange/export_job.h"
#include "exchange/gdal_session.h"
#include "exchange/relief_export.h"

namespace tessarel::exchange {

struct DatasetCloser {
  void operator()(GDALDataset* dataset) const { GDALClose(dataset); }
};
using Dataset = std::unique_ptr<GDALDataset, DatasetCloser>;

class GdalWriter {
 public:
  explicit GdalWriter(const ExportJob& job);

  // CommandError naming the target, with GDAL's last reason.
  [[noreturn]] void fail() const;
  // A new dataset of the job's driver at `path`, with the format's dataset
  // options, or `options` when given.
  Dataset create(const std::string& path, CSLConstList options = nullptr);
  // Closes the dataset and checks that nothing failed on the way.
  void close(Dataset& dataset);
  // A layer of points (name, H, the text attributes; 3-D points) or lines
  // (name, the text attributes; 3-D line strings) in the job's CRS, with
  // the format's layer options, or `options` when given.
  void writeLayer(GDALDataset& dataset, const ExportLayer& layer, const std::string& name,
                  CSLConstList options = nullptr);
  // The relief's layers (exchange/relief_export.h) when the job has one,
  // their names after `prefix`.
  void writeRelief(GDALDataset& dataset, const std::string& prefix, CSLConstList options = nullptr);
  // One of them, named `name`.
  void writeReliefLayer(GDALDataset& dataset, ReliefLayer which, const std::string& name,
                        CSLConstList options = nullptr);
  // Adds a field of the type; reals are 12.3 wide, texts 64.
  void addField(OGRLayer& layer, const char* name, OGRFieldType type);

  // Without a CRS, `srs` becomes the layers' system (a local one).
  void useIfNoCrs(const OGRSpatialReference& srs);
  OGRSpatialReference& srs() { return srs_; }
  bool hasSrs() const { return hasSrs_; }
  const ExportJob& job() const { return job_; }

 private:
  const ExportJob& job_;
  OGRSpatialReference srs_;
  bool hasSrs_ = false;
  GdalErrors errors_;
};

OGRPoint gisPoint(const GisPoint& p);
// A line feature's vertices; without heights when `flat`.
OGRLineString lineOf(const ExportFeature& f, bool flat);
// A closed line feature as an area: its ring closed back to the first vertex.
OGRPolygon ringOf(const ExportFeature& f, bool flat);
// Points, lines or areas, with heights unless the layer is flat.
OGRwkbGeometryType geometryType(const ExportLayer& layer);

}  // namespace tessarel::exchange

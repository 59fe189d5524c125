// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// One export being written: what a format's write function is given.

#include <string>
#include <string_view>
#include <vector>

#include "exchange/export_crs.h"
#include "exchange/export_formats.h"
#include "exchange/export_layers.h"

namespace tessarel::map {
struct Relief;
}

namespace tessarel::exchange {

// The files are written into a staging folder and renamed into place by the
// command. A one-file format writes `export` + its extension (and its
// companions under the same stem) into the folder; a format of a set a
// layer writes <stem>_<layer> + each extension into its sub-folder `set`.
struct ExportJob {
  const ExportFormatRow& format;  // its row of the format table
  std::string folder;  // the staging folder, existing and empty
  std::string stem;    // the target's file name without its extension
  const std::vector<ExportLayer>& layers;
  const ExportCrs* crs;  // null: no CRS
  std::string target;    // the target as the user named it, for messages
  const map::Relief* relief = nullptr;  // the run's relief, for the formats that take it

  // folder/export<extension> (the one file, or a companion of it).
  std::string onePath(std::string_view extension) const;
  std::string onePath() const { return onePath(format.extension); }
  // folder/set, where a set's files go.
  std::string setFolder() const;
  // <stem>_<layer>, the name of a layer's set without extension.
  std::string setStem(const ExportLayer& layer) const;
};

inline constexpr std::string_view kStagedStem = "export";
inline constexpr std::string_view kSetFolder = "set";

}  // namespace tessarel::exchange

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "exchange/export_writer.h"

#include <algorithm>
#include <filesystem>

#include "exchange/export_crs_check.h"
#include "exchange/export_job.h"
#include "exchange/relief_export.h"

namespace tessarel::exchange {
namespace {

namespace fs = std::filesystem;

std::string stemOf(const std::string& targetName) {
  const std::string stem = fs::path(targetName).stem().string();
  return stem.empty() ? targetName : stem;
}

std::vector<std::string_view> extensionsOf(const ExportFormatRow& row, bool withCrs) {
  std::vector<std::string_view> extensions{row.extension};
  extensions.insert(extensions.end(), row.companions.begin(), row.companions.end());
  if (withCrs) extensions.insert(extensions.end(), row.crsCompanions.begin(), row.crsCompanions.end());
  return extensions;
}

}  // namespace

bool writesFileSet(ExportFormat format) { return formatRow(format).fileSet == FileSet::PerLayer; }

std::vector<std::string> plannedFiles(ExportFormat format, const std::string& targetName,
                                      const std::vector<ExportLayer>& layers, bool withCrs) {
  const ExportFormatRow& row = formatRow(format);
  std::vector<std::string> names;
  if (row.fileSet == FileSet::One) {
    names.push_back(targetName);
    const std::vector<std::string_view> extensions = extensionsOf(row, withCrs);
    for (auto it = extensions.begin() + 1; it != extensions.end(); ++it)
      names.push_back(stemOf(targetName) + std::string(*it));
    return names;
  }
  for (const ExportLayer& layer : layers)
    for (std::string_view extension : extensionsOf(row, withCrs))
      names.push_back(stemOf(targetName) + "_" + layer.name + std::string(extension));
  return names;
}

std::vector<std::string> setMembers(ExportFormat format, const std::string& targetName,
                                    const std::vector<ExportLayer>& layers) {
  return plannedFiles(format, targetName, layers, true);
}

std::vector<StagedFile> writeLayers(ExportFormat format, const std::string& folder, const std::string& targetName,
                                    const std::vector<ExportLayer>& layers, const ExportCrs* crs,
                                    const std::string& targetForMessages, const map::Relief* relief) {
  const ExportFormatRow& row = formatRow(format);
  const ExportJob job{row, folder, stemOf(targetName), layers, crs, targetForMessages,
                      takesRelief(format) ? relief : nullptr};
  // A set is written into a folder of its own whose name the drivers cannot
  // take for a file name with an extension.
  if (row.fileSet == FileSet::PerLayer) fs::create_directory(job.setFolder());
  row.write(job);

  std::vector<StagedFile> files;
  if (row.fileSet == FileSet::One) {
    for (std::string_view extension : extensionsOf(row, crs != nullptr))
      files.push_back({std::string(kStagedStem) + std::string(extension),
                       extension == row.extension ? targetName : job.stem + std::string(extension)});
  } else {
    for (const auto& entry : fs::directory_iterator(job.setFolder())) {
      const std::string name = entry.path().filename().string();
      if (entry.is_regular_file()) files.push_back({(fs::path(kSetFolder) / name).string(), name});
    }
    std::sort(files.begin(), files.end(),
              [](const StagedFile& a, const StagedFile& b) { return a.final < b.final; });
  }
  checkWrittenCrs(job, files);
  return files;
}

}  // namespace tessarel::exchange

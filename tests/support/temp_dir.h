// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// A fresh temporary folder that becomes the working directory for the
// lifetime of the object, as the program's working directory is for a run.

#include <string>

namespace tessarel::test {

class TempWorkDir {
 public:
  TempWorkDir();
  ~TempWorkDir();
  TempWorkDir(const TempWorkDir&) = delete;
  TempWorkDir& operator=(const TempWorkDir&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};

// Whole file as bytes ("" when it cannot be read) and writing bytes.
std::string slurp(const std::string& name);
void spit(const std::string& name, const std::string& bytes);
bool exists(const std::string& name);

}  // namespace tessarel::test

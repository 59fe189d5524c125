// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The use of GDAL by the export: its drivers registered once, and its error
// reports caught while a call runs (instead of being printed), so that the
// reason of a failure can be shown to the user.

#include <string>

namespace tessarel::exchange {

// Registers GDAL's drivers on the first call.
void registerGdal();

// While it lives, GDAL's error reports are collected here, not printed.
class GdalErrors {
 public:
  GdalErrors();
  ~GdalErrors();
  GdalErrors(const GdalErrors&) = delete;
  GdalErrors& operator=(const GdalErrors&) = delete;

  // The reason of the last failure reported, as the user reads it
  // (library_reasons.h), or `fallback` when none was.
  std::string reason(const std::string& fallback) const;
  bool failed() const { return !last_.empty(); }

 private:
  static void collect(int errorClass, int number, const char* text);
  std::string last_;
  int number_ = 0;
};

}  // namespace tessarel::exchange

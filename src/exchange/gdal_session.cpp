// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "exchange/gdal_session.h"

#include <cpl_error.h>
#include <gdal.h>

#include <mutex>

#include "exchange/library_reasons.h"

namespace tessarel::exchange {

void registerGdal() {
  static std::once_flag once;
  std::call_once(once, [] { GDALAllRegister(); });
}

GdalErrors::GdalErrors() {
  CPLErrorReset();
  CPLPushErrorHandlerEx(
      [](CPLErr errorClass, CPLErrorNum number, const char* text) {
        collect(static_cast<int>(errorClass), static_cast<int>(number), text);
      },
      this);
}

GdalErrors::~GdalErrors() { CPLPopErrorHandler(); }

void GdalErrors::collect(int errorClass, int number, const char* text) {
  if (errorClass < CE_Failure) return;  // warnings and debug output
  auto* self = static_cast<GdalErrors*>(CPLGetErrorHandlerUserData());
  if (self && text) {
    self->last_ = text;
    self->number_ = number;
  }
}

std::string GdalErrors::reason(const std::string& fallback) const {
  if (!last_.empty()) return libraryReason(number_, last_);
  const char* last = CPLGetLastErrorMsg();
  return last && *last ? libraryReason(CPLGetLastErrorNo(), last) : fallback;
}

}  // namespace tessarel::exchange

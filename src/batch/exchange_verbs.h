// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The verbs over the exchange layer: export, export stakeout and
// import-points. They live in the module kExchangeModule (see
// batch/verb_module.h), which links GDAL, PROJ and libxml2.

#include "batch/verb_module.h"

namespace tessarel::batch {

inline constexpr const char* kExchangeModule = "exchange.so";

struct ExchangeVerbs {
  // export FORMAT PATH [CRS] [--3d] | export stakeout FORMAT PATH [LAYER]
  VerbRun runExport;
  // import-points PATH [--order NEZ|ENZ]
  VerbRun importPoints;
};

}  // namespace tessarel::batch

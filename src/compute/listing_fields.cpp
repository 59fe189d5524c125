// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "compute/listing_fields.h"

#include "base/cp1251.h"

namespace tessarel {

std::string inListingCodePage(std::string_view utf8) { return cp1251::fromUtf8(utf8).bytes; }

}  // namespace tessarel

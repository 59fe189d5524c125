// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The point types live with the notation; this name is kept for includes.
#include "formats/point.h"

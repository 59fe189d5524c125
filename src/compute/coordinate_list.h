// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The coordinate lists live with the formats; this name is kept for includes.
#include "formats/coordinate_list.h"

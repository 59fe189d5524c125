// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The shared notation of every file, pane and statement: angles, fixed
// fields, number tokens, name fields and words. Formats and computations
// read and write through it only.

#include "formats/angles.h"
#include "formats/fields.h"
#include "formats/numbers.h"
#include "formats/text_reader.h"
#include "formats/words.h"

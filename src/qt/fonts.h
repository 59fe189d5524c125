// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The fonts of the windows. Families are given in order of preference so that
// a machine without the Windows fonts gets a metric-compatible substitute.

#include <QFont>

namespace tessarel::qt {

// "Lucida Console" or the nearest fixed-pitch font, `pixelSize` pixels high:
// the panes, the column headers, the small "jkt ONLY" button.
QFont fixedPitchFont(int pixelSize);

// "Times New Roman" bold, `pixelSize` pixels high: section titles and the
// delivery button.
QFont serifBoldFont(int pixelSize);

// The windows' own font for captions, fields and buttons without a look of
// their own.
QFont windowFont();

}  // namespace tessarel::qt

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The masked edit for a zero place "dd-dd-dd". Its text in the model is the
// widget's displayText(): always 8 characters, a digit or '_' in each of the
// six places, dashes between the pairs.

#include <QString>

class QLineEdit;

namespace tessarel::qt {

inline constexpr const char* kZeroPlaceMask = "00-00-00;_";

// Makes `edit` show `text` (the model's 8-character form): blank places stay
// blank and the digits keep their places.
void showMaskedText(QLineEdit& edit, const QString& text);

}  // namespace tessarel::qt

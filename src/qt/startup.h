// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// What the program sets up before its windows: the Russian texts of the
// toolkit's standard buttons and the decimal separator of the user's locale.

#include <QLocale>

class QCoreApplication;

namespace tessarel::qt {

// Loads the toolkit's own Russian texts ("Да", "Нет", ...) into the
// application. False when they are not installed; the English ones remain.
bool installRussianTranslation(QCoreApplication& application);

// The decimal separator of a locale for converting typed numbers: its first
// character when that is ASCII, else '.'.
char decimalSeparatorOf(const QLocale& locale);

}  // namespace tessarel::qt

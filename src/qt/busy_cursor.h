// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The cursor while a command runs. A computation of a large job keeps the
// windows from repainting for a moment; the wait cursor says so. A dialog
// that the command opens shows the ordinary arrow again, since the user is
// asked to act there. Both stack: the arrow of a dialog gives way to the
// wait cursor again when the dialog closes.

#include <QApplication>
#include <QCursor>

namespace tessarel::qt {

class OverrideCursor {
 public:
  explicit OverrideCursor(Qt::CursorShape shape) { QApplication::setOverrideCursor(QCursor(shape)); }
  ~OverrideCursor() { QApplication::restoreOverrideCursor(); }
  OverrideCursor(const OverrideCursor&) = delete;
  OverrideCursor& operator=(const OverrideCursor&) = delete;
};

// While a command runs.
struct BusyCursor : OverrideCursor {
  BusyCursor() : OverrideCursor(Qt::WaitCursor) {}
};

// While a dialog of a command waits for the user.
struct DialogCursor : OverrideCursor {
  DialogCursor() : OverrideCursor(Qt::ArrowCursor) {}
};

}  // namespace tessarel::qt

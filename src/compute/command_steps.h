// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Steps the computation commands share around the computing itself.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "base/line_block.h"

namespace tessarel {

class Ui;
struct Widget;

// Shows a listing file (Windows-1251 bytes) in a pane, every line converted
// to the program's text. The pane holds the file open and reads it when it
// is first looked at: a listing of a large job is not kept twice, and not at
// all by a window that is closed or a run without a window.
void showListing(Widget& pane, const std::string& listingFile);

// How a computation's pass over its file ended: at the end of the file, or
// stopped early (the pass has said why), or with a read error that is to be
// raised once the finishing steps are done.
struct PassEnd {
  bool completed = false;
  std::optional<ReadError> readError;
};

// Runs a pass whose run() returns true when it reached the end of its file.
template <typename Pass>
PassEnd runPass(Pass& pass) {
  PassEnd end;
  try {
    end.completed = pass.run();
  } catch (const ReadError& error) {
    end.readError = error;
  }
  return end;
}

}  // namespace tessarel

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The model's texts are UTF-8; the widgets' are QString. They are decoded by
// the program's one decoder (app/utf8.h), so a control shows an invalid byte
// as U+FFFD exactly as a pane does.

#include <QString>
#include <string_view>

#include "base/utf8.h"

namespace tessarel::qt {

inline QString fromUtf8(std::string_view text) {
  QString out;
  out.reserve(static_cast<qsizetype>(text.size()));
  for (std::size_t at = 0; at < text.size();) {
    const utf8::Decoded d = utf8::decodeAt(text, at);
    at += d.length;
    if (QChar::requiresSurrogates(d.character)) {
      out += QChar(QChar::highSurrogate(d.character));
      out += QChar(QChar::lowSurrogate(d.character));
    } else {
      out += QChar(static_cast<char16_t>(d.character));
    }
  }
  return out;
}

}  // namespace tessarel::qt

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Writing numbers and names into fixed-width fields.
//
// A number is rounded to its decimals, halves away from zero on the exact
// binary value (0.0625 to 3 decimals is "0.063"; 1.0005, stored as
// 1.000499..., is "1.000"), and written right-aligned with a point as the
// decimal separator whatever the locale. A value below zero keeps its minus
// even when it rounds to zero ("-0", "-0.000"), and so does a minus zero
// (what "-0.000" reads back as); zero itself has no sign.
// Nothing is ever cut: a text longer than its field is written whole.

#include <cstddef>
#include <string>
#include <string_view>

namespace tessarel {

// Width of a name field: names are right-aligned in 8 characters.
inline constexpr std::size_t kNameWidth = 8;

// The number rounded to `decimals` decimals, without padding. Throws
// std::domain_error for NaN or infinity, which no file may receive.
std::string fixedText(double value, int decimals);
// The same by the exact method alone (no integer fast path): slower, kept to
// check the fast path against.
std::string fixedTextExact(double value, int decimals);
// The value a file gives back where `value` was written with `decimals`
// decimals (0..9): fixedText read as a number, found without the text
// wherever the rounding is clear-cut. Throws as fixedText.
double asWritten(double value, int decimals);

// Right-aligns a text in `width` characters (bytes); never cuts. Width 0
// means no padding.
std::string padLeft(std::string_view text, std::size_t width);

// A row of fields that follow each other with no separator but their own
// padding. A number whose text fills or overflows its field gets one blank
// before it, so that it never touches the field before it; a number written
// right after a literal ("A=", "Станций:") or at the start of the row gets
// none.
class Row {
 public:
  // Room for a listing line, so that a row grows without reallocating.
  Row() { line_.reserve(112); }
  Row& name(std::string_view name) { return text(name, kNameWidth); }
  Row& text(std::string_view text, std::size_t width);
  Row& number(double value, std::size_t width, int decimals);
  Row& literal(std::string_view text);
  // Empties the row for the next line, keeping its room: a pass writing many
  // rows reuses one.
  Row& clear() {
    line_.clear();
    afterLiteral_ = false;
    return *this;
  }

  const std::string& str() const& { return line_; }
  std::string str() && { return std::move(line_); }
  operator std::string() && { return std::move(line_); }

 private:
  std::string line_;
  bool afterLiteral_ = false;
};

}  // namespace tessarel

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
  Row();
  Row& name(std::string_view name) { return text(name, kNameWidth); }
  Row& text(std::string_view text, std::size_t width);
  Row& number(double value, std::size_t width, int decimals);
  Row& literal(std::string_view text);
  // Empties the row for the next line, keeping its room: a pass writing many
  // rows reuses one.
  Row& clear() {
    size_ = 0;
    afterLiteral_ = false;
    return *this;
  }

  // The row's bytes, valid until the row changes.
  std::string_view view() const { return {line_.data(), size_}; }
  const std::string& str() const&;
  std::string str() &&;
  operator std::string() && { return std::move(*this).str(); }

 private:
  // Room for a listing line, so that a row grows without reallocating.
  static constexpr std::size_t kInitialRoom = 160;
  // Bytes the row keeps free past its end, so that a field's blanks are
  // filled by one fill of this fixed size.
  static constexpr std::size_t kSlack = 32;

  // Where `bytes` more bytes go (with kSlack to spare past them).
  char* room(std::size_t bytes) {
    if (line_.size() - size_ < bytes + kSlack) grow(bytes);
    return line_.data() + size_;
  }
  void grow(std::size_t bytes);
  // Fills `blanks` blanks at `to`, room the row has made for them.
  static void fill(char* to, std::size_t blanks);
  void put(std::string_view bytes);
  void pad(std::size_t blanks);

  // The row is the first size_ bytes of line_; the rest is room.
  std::string line_;
  std::size_t size_ = 0;
  bool afterLiteral_ = false;
  // What str() hands out for a row that is kept.
  mutable std::string text_;
};

}  // namespace tessarel

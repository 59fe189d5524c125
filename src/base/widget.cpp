// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "base/widget.h"

#include "base/files.h"

namespace tessarel {

Widget* findWidget(const std::vector<Widget*>& controls, std::string_view name) {
  for (Widget* c : controls)
    if (c->name == name) return c;
  return nullptr;
}

void Widget::clear() {
  lines.clear();
  ++revision;
}

void Widget::add(std::string_view line) {
  lines.push_back(line);
  ++revision;
}

void Widget::setLines(LineBlock newLines) {
  lines = std::move(newLines);
  ++revision;
}

void Widget::load(const std::string& file) { setLines(files::loadBlock(file)); }

void Widget::save(const std::string& file) const {
  files::saveBlock(file, lines);
}

void Widget::setText(std::string newText) {
  if (kind == Kind::MaskEdit) newText = applyDigitMask(newText);
  if (maxLength > 0) newText = cutToCharacters(newText, maxLength);
  text = std::move(newText);
}

std::string applyDigitMask(const std::string& typed) {
  std::string out = "__-__-__";
  std::size_t slot = 0;
  static constexpr std::size_t kSlots[] = {0, 1, 3, 4, 6, 7};
  for (char c : typed) {
    if (slot == 6) break;
    if (c == '-') continue;
    out[kSlots[slot++]] = (c >= '0' && c <= '9') ? c : '_';
  }
  return out;
}

std::string cutToCharacters(const std::string& text, std::size_t count) {
  std::size_t i = 0;
  for (std::size_t n = 0; i < text.size(); ++n) {
    if (n == count) return text.substr(0, i);
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return text;
}

}  // namespace tessarel

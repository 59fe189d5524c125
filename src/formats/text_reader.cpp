// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "formats/text_reader.h"

#include "base/errors.h"
#include "base/files.h"
#include "base/messages.h"
#include "formats/numbers.h"
#include "formats/words.h"

namespace tessarel {

TextReader::TextReader(std::string fileName, std::string bytes, std::size_t firstLine)
    : owned_(std::make_shared<const Owned>(Owned{std::move(fileName), std::move(bytes)})),
      fileName_(owned_->fileName),
      bytes_(owned_->bytes),
      line_(firstLine) {}

TextReader TextReader::open(const std::string& fileName) { return TextReader(fileName, files::readAll(fileName)); }

TextReader TextReader::over(std::string_view fileName, std::string_view bytes, std::size_t firstLine) {
  return TextReader(Viewing{}, fileName, bytes, firstLine);
}

bool TextReader::eoln() const { return eof() || bytes_[pos_] == '\r' || bytes_[pos_] == '\n'; }

void TextReader::skipLineEnd() {
  if (eof()) return;
  if (bytes_[pos_] == '\r') {
    ++pos_;
    if (!eof() && bytes_[pos_] == '\n') ++pos_;
  } else if (bytes_[pos_] == '\n') {
    ++pos_;
  }
  ++line_;
}

double TextReader::number() {
  while (!eof() && isBlankByte(bytes_[pos_])) {
    if (eoln())
      skipLineEnd();
    else
      ++pos_;
  }
  if (eof()) throw ReadError(msg::numberMissing(fileName_, line_));
  if (const std::optional<PlainNumber> plain = plainDecimalPrefix(bytes_.substr(pos_))) {
    pos_ += plain->length;
    return plain->value;
  }
  const std::size_t start = pos_;
  while (!eof() && !isBlankByte(bytes_[pos_])) ++pos_;
  const std::string_view token(bytes_.data() + start, pos_ - start);
  auto value = parseNumberToken(token);
  if (!value) {
    if (isTooLargeNumber(token)) throw ReadError(msg::numberTooLarge(token, fileName_, line_));
    throw ReadError(msg::notANumber(token, fileName_, line_));
  }
  return *value;
}

std::string TextReader::nameField(std::size_t width) {
  const std::size_t start = pos_;
  while (pos_ - start < width && !eoln()) ++pos_;
  return std::string(bytes_.substr(start, pos_ - start));
}

std::string_view TextReader::restOfLine() {
  const std::size_t start = pos_;
  while (!eoln()) ++pos_;
  const std::string_view rest = bytes_.substr(start, pos_ - start);
  skipLineEnd();
  return rest;
}

}  // namespace tessarel

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "reports/statement.h"

#include "base/cp1251.h"
#include "base/messages.h"
#include "base/version.h"
#include "formats/fields.h"

namespace tessarel::reports {
namespace {

constexpr std::size_t kTitleWidth = 57;
constexpr std::size_t kSubtitleWidth = 76;
constexpr std::size_t kLabelWidth = 22;
constexpr std::size_t kInstrumentLabelWidth = 47;
constexpr std::size_t kRuleWidth = 99;
constexpr std::size_t kProgramLineWidth = 34;
constexpr std::size_t kVersionLineWidth = 22;
constexpr std::size_t kSignatureWordWidth = 35;
constexpr std::size_t kSignatureNameWidth = 40;

// The program's own texts all exist in Windows-1251.
std::string encoded(std::string_view utf8) { return cp1251::fromUtf8(utf8).bytes; }

std::string titleLine() { return padLeft(encoded(msg::kStatementTitle), kTitleWidth); }
std::string columnHeader() { return encoded(msg::kStatementColumns); }

// Converts the particulars and remembers which of them lost characters.
class ParticularsWriter {
 public:
  // A label of lines 4 to 9, right-aligned in `width`, followed by the text.
  std::string labelled(std::string_view label, std::size_t width, std::string_view text) {
    return padLeft(encoded(label), width) + convert(label, text);
  }
  // "Вычислил" or "Проверил" right-aligned in 35, the name right-aligned in 40.
  std::string signature(std::string_view word, std::string_view name) {
    return padLeft(encoded(word), kSignatureWordWidth) + padLeft(convert(word, name), kSignatureNameWidth);
  }

  std::vector<std::string_view> lossyFields;

 private:
  std::string convert(std::string_view label, std::string_view text) {
    cp1251::Encoded e = cp1251::fromUtf8(text);
    if (e.lossy) lossyFields.push_back(label.substr(0, label.find(':')));
    return std::move(e.bytes);
  }
};

}  // namespace

std::string versionLine() { return std::string(kProgramName) + ", v " + std::string(kVersion); }

PrintableStatement wrapBody(const files::Lines& body, const Particulars& p, const StatementTitles& titles) {
  ParticularsWriter writer;
  files::Lines lines;
  lines.reserve(kHeaderLines + body.size() + kFooterLines);

  lines.push_back(titleLine());
  lines.push_back(padLeft(encoded(titles.subtitle), kSubtitleWidth));
  lines.emplace_back();
  lines.push_back(writer.labelled(msg::kLabelObject, kLabelWidth, p.object));
  lines.push_back(writer.labelled(msg::kLabelLocation, kLabelWidth, p.location));
  lines.push_back(writer.labelled(msg::kLabelCustomer, kLabelWidth, p.customer));
  lines.push_back(writer.labelled(msg::kLabelContractor, kLabelWidth, p.contractor));
  lines.push_back(writer.labelled(msg::kLabelContract, kLabelWidth, p.contract));
  lines.push_back(writer.labelled(msg::kLabelInstrument, kInstrumentLabelWidth, p.instrument));
  lines.emplace_back(kRuleWidth, '-');
  lines.push_back(columnHeader());

  lines.insert(lines.end(), body.begin(), body.end());

  lines.emplace_back();
  lines.push_back(padLeft(encoded(titles.programLine), kProgramLineWidth));
  lines.push_back(padLeft(versionLine(), kVersionLineWidth));
  lines.emplace_back();
  lines.push_back(writer.signature(msg::kComputedBy, p.computedBy));
  lines.emplace_back();
  lines.push_back(writer.signature(msg::kCheckedBy, p.checkedBy));

  return {std::move(lines), std::move(writer.lossyFields)};
}

files::Lines bodyOf(const files::Lines& statementFile) {
  const bool printable = statementFile.size() >= kHeaderLines + kFooterLines &&
                         statementFile.front() == titleLine() && statementFile[kHeaderLines - 1] == columnHeader();
  if (!printable) return statementFile;
  return files::Lines(statementFile.begin() + kHeaderLines, statementFile.end() - kFooterLines);
}

}  // namespace tessarel::reports

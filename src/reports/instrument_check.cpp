// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "reports/instrument_check.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "formats/fields.h"
#include "formats/words.h"
#include "reports/instrument_messages.h"

namespace tessarel::instrument_check {
namespace {

// Both lists hold millimetres; a difference is one too, without the binary
// remainder of the subtraction (and without a minus on a zero).
double millimetres(double a, double b) { return std::round((a - b) * 1000) / 1000 + 0.0; }

// Half a micrometre of slack, so that a difference of exactly the tolerance,
// as the lists print it, is not over it.
constexpr double kSlackM = 5e-7;

std::string row(const Difference& d) {
  std::string line = Row().name(d.name).number(d.dX, 10, 3).number(d.dY, 10, 3).number(d.dH, 10, 3).str();
  if (d.over) line += msg::kOver;
  return line;
}

// The names joined by ", "; past `most` of them, "…".
std::string joined(const std::vector<std::string>& names, std::size_t most) {
  std::string text;
  for (std::size_t i = 0; i < names.size() && i < most; ++i) text += (i == 0 ? "" : ", ") + names[i];
  if (names.size() > most) text += ", …";
  return text;
}

// The pane names this many of the points not computed; the list all.
constexpr std::size_t kPaneNames = 10;

}  // namespace

std::size_t Comparison::overCount() const {
  return static_cast<std::size_t>(
      std::count_if(compared.begin(), compared.end(), [](const Difference& d) { return d.over; }));
}

Comparison compare(const std::vector<NamedPoint>& computed, const std::vector<NamedPoint>& instrument,
                   double toleranceM) {
  std::map<std::string, std::vector<const Point*>> byName;
  for (const NamedPoint& p : instrument) byName[trim(p.name)].push_back(&p.point);
  std::map<std::string, std::size_t> used;  // occurrences of a name compared so far
  Comparison result;
  for (const NamedPoint& p : computed) {
    std::string name = trim(p.name);
    const auto found = byName.find(name);
    if (found == byName.end()) continue;
    std::size_t& n = used[name];
    const Point& own = *found->second[std::min(n, found->second.size() - 1)];
    ++n;
    Difference d;
    d.dX = millimetres(p.point.x, own.x);
    d.dY = millimetres(p.point.y, own.y);
    d.dH = millimetres(p.point.h, own.h);
    d.over = std::hypot(d.dX, d.dY) > toleranceM + kSlackM || std::fabs(d.dH) > toleranceM + kSlackM;
    d.name = std::move(name);
    result.compared.push_back(std::move(d));
  }
  std::map<std::string, std::size_t> listed;
  for (const NamedPoint& p : instrument) {
    const std::string name = trim(p.name);
    if (++listed[name] > used[name]) result.notComputed.push_back(name);
  }
  return result;
}

std::vector<std::string> listLines(const Comparison& comparison, std::string_view instrumentFile,
                                   double toleranceM) {
  std::vector<std::string> lines{msg::title(instrumentFile, fixedText(toleranceM, 3)), std::string(msg::kHeader)};
  for (const Difference& d : comparison.compared) lines.push_back(row(d));
  lines.push_back(msg::counts(comparison.compared.size(), comparison.overCount()));
  if (comparison.compared.empty()) lines.emplace_back(msg::kNoneCompared);
  if (!comparison.notComputed.empty())
    lines.push_back(msg::notComputed(comparison.notComputed.size(),
                                     joined(comparison.notComputed, comparison.notComputed.size())));
  return lines;
}

std::vector<std::string> paneLines(const Comparison& comparison, std::string_view instrumentFile,
                                   double toleranceM) {
  std::vector<std::string> lines{msg::title(instrumentFile, fixedText(toleranceM, 3)),
                                 msg::counts(comparison.compared.size(), comparison.overCount())};
  if (comparison.compared.empty()) lines.emplace_back(msg::kNoneCompared);
  if (comparison.overCount() > 0) {
    lines.emplace_back(msg::kHeader);
    for (const Difference& d : comparison.compared)
      if (d.over) lines.push_back(row(d));
  }
  if (!comparison.notComputed.empty())
    lines.push_back(msg::notComputed(comparison.notComputed.size(), joined(comparison.notComputed, kPaneNames)));
  return lines;
}

}  // namespace tessarel::instrument_check

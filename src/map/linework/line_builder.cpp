// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "map/linework/line_builder.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "map/linework/arc.h"
#include "map/linework/linework_messages.h"
#include "map/linework/rectangle.h"
#include "map/linework/text.h"

namespace tessarel::linework {
namespace {

class KnownPoints {
 public:
  KnownPoints(std::span<const NamedPoint> surveyed, std::span<const NamedPoint> catalog) {
    for (std::span<const NamedPoint> list : {surveyed, catalog})
      for (const NamedPoint& p : list) byName_.emplace(asUtf8(trimmed(p.name)), p.point);
  }
  const Point* find(const std::string& name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
  }

 private:
  std::unordered_map<std::string, Point> byName_;  // the first of a name wins
};

struct OpenLine {
  Line line;
  std::size_t started = 0;             // order of starting, for the result
  bool rectangle = false;              // waiting for its three corners
  std::optional<std::size_t> arcFrom;  // the vertex an arc starts at
};

using Key = std::pair<std::string, std::string>;  // code, line number

class Builder {
 public:
  Builder(const CodesFile& codes, const CodeTable& table, const KnownPoints& points)
      : codes_(codes), table_(table), points_(points) {}

  LineWork run() {
    for (const CodedLine& coded : codes_.lines) take(coded);
    std::vector<Key> left;
    for (const auto& [key, open] : open_) left.push_back(key);
    std::sort(left.begin(), left.end(),
              [&](const Key& a, const Key& b) { return open_.at(a).started < open_.at(b).started; });
    for (const Key& key : left) finish(key, 0);
    std::stable_sort(done_.begin(), done_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [order, line] : done_) work_.lines.push_back(std::move(line));
    return std::move(work_);
  }

 private:
  void note(std::size_t line, std::string text) { work_.notes.push_back({codes_.file, line, std::move(text)}); }

  void take(const CodedLine& coded) {
    const CodeEntry* entry = table_.find(coded.code);
    if (!entry) {
      note(coded.line, msg::codeNotInTable(coded.code));
      return;
    }
    const Point* at = points_.find(coded.name);
    if (!at) note(coded.line, msg::pointNotComputed(coded.name));

    if (entry->kind == CodeKind::Point) {
      for (const ControlWord& c : coded.controls) note(coded.line, msg::controlOnPointCode(c.word, entry->code));
      if (at) work_.points.push_back({coded.name, entry->code, entry->layer, *at, entry->sign});
      return;
    }
    auto has = [&](Control c) {
      return std::any_of(coded.controls.begin(), coded.controls.end(),
                         [c](const ControlWord& w) { return w.control == c; });
    };
    if (has(Control::NoLine)) {
      if (at) work_.points.push_back({coded.name, entry->code, entry->layer, *at, entry->sign});
      return;
    }

    const Key key{entry->code, coded.instance};
    const bool wasOpen = open_.count(key) > 0;
    if (wasOpen && (has(Control::Start) || has(Control::Rectangle))) finish(key, coded.line);
    if (!open_.count(key)) {
      OpenLine fresh;
      fresh.line.code = entry->code;
      fresh.line.instance = coded.instance;
      fresh.line.layer = entry->layer;
      fresh.line.kind = entry->kind;
      fresh.line.codesLine = coded.line;
      fresh.started = started_++;
      fresh.rectangle = has(Control::Rectangle);
      open_.emplace(key, std::move(fresh));
    }
    OpenLine& open = open_.at(key);

    if (at) {
      open.line.vertices.push_back({coded.name, *at, 0, false});
      if (has(Control::Arc)) open.arcFrom = open.line.vertices.size() - 1;
    } else if (has(Control::Arc)) {
      note(coded.line, msg::arcShort());
    }
    bendArc(open);
    for (const ControlWord& c : coded.controls) {
      if (c.control != Control::Join) continue;
      if (const Point* to = points_.find(c.joinName)) {
        open.line.vertices.push_back({c.joinName, *to, 0, false});
        bendArc(open);
      } else {
        note(coded.line, msg::joinNotComputed(c.joinName));
      }
    }
    if (open.rectangle && open.line.vertices.size() == 3) {
      if (square(open)) {
        finish(key, coded.line);
        return;
      }
      note(coded.line, msg::rectangleFlat());
      open.rectangle = false;
    }

    for (const ControlWord& c : coded.controls) {
      if (c.control != Control::End && c.control != Control::Close) continue;
      if (!wasOpen) note(coded.line, msg::endWithoutLine(c.word));
      if (c.control == Control::Close) {
        if (open.line.vertices.size() >= 3)
          open.line.closed = true;
        else if (wasOpen)
          note(coded.line, msg::closeTooFew(open.line.vertices.size()));
      }
      finish(key, coded.line, !wasOpen);
      return;
    }
  }

  // Gives the arc its bulges once the two points after its start are in.
  void bendArc(OpenLine& open) {
    if (!open.arcFrom) return;
    std::vector<LineVertex>& v = open.line.vertices;
    const std::size_t from = *open.arcFrom;
    if (v.size() < from + 3) return;
    const ArcBulges b = arcThrough(v[from].position, v[from + 1].position, v[from + 2].position);
    v[from].bulge = b.first;
    v[from + 1].bulge = b.second;
    open.arcFrom.reset();
  }

  // The fourth corner of a rectangle from the three in the line; false when
  // the corners define none.
  bool square(OpenLine& open) {
    std::vector<LineVertex>& v = open.line.vertices;
    const std::optional<SquaredRectangle> r = squareRectangle(v[0].position, v[1].position, v[2].position);
    if (!r) return false;
    v.push_back({"", r->fourth, 0, true});
    open.line.closed = true;
    open.line.squaringResidualM = r->residualM;
    open.rectangle = false;
    return true;
  }

  // Ends the open line of `key`; `atLine` is the codes file's line that ends
  // it (0 at the end of the file). A line of one point is dropped, with a
  // note unless `quiet`; one whose points were none computed (each noted
  // already) silently.
  void finish(const Key& key, std::size_t atLine, bool quiet = false) {
    OpenLine open = std::move(open_.at(key));
    open_.erase(key);
    const std::size_t where = atLine ? atLine : open.line.codesLine;
    if (open.rectangle) note(where, msg::rectangleShort(open.line.vertices.size()));
    if (open.arcFrom) note(where, msg::arcShort());
    Line& line = open.line;
    if (line.kind == CodeKind::Contour && !line.closed) {
      if (line.vertices.size() >= 3)
        line.closed = true;
      else if (line.vertices.size() == 2)
        note(where, msg::closeTooFew(2));
    }
    if (line.vertices.size() < 2) {
      if (!quiet && !line.vertices.empty()) note(where, msg::lineOfOnePoint(lineLabel(line)));
      return;
    }
    // A closed line does not repeat its first point at its end.
    if (line.closed && line.vertices.size() > 3 && line.vertices.back().name == line.vertices.front().name &&
        !line.vertices.back().name.empty())
      line.vertices.pop_back();
    done_.emplace_back(open.started, std::move(line));
  }

  const CodesFile& codes_;
  const CodeTable& table_;
  const KnownPoints& points_;
  std::map<Key, OpenLine> open_;
  std::size_t started_ = 0;
  std::vector<std::pair<std::size_t, Line>> done_;
  LineWork work_;
};

}  // namespace

LineWork buildLineWork(const CodesFile& codes, const CodeTable& table, std::span<const NamedPoint> surveyed,
                       std::span<const NamedPoint> catalog) {
  const KnownPoints points(surveyed, catalog);
  LineWork work = Builder(codes, table, points).run();
  std::vector<Note> notes = table.notes;
  std::vector<Note> fromCodes = codes.notes;
  fromCodes.insert(fromCodes.end(), work.notes.begin(), work.notes.end());
  std::stable_sort(fromCodes.begin(), fromCodes.end(),
                   [](const Note& a, const Note& b) { return a.line < b.line; });
  notes.insert(notes.end(), fromCodes.begin(), fromCodes.end());
  work.notes = std::move(notes);
  return work;
}

}  // namespace tessarel::linework

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The line work of a survey: the lines and contours that the field codes of
// the points draw (buildings, fences, kerbs, roads), as plain values for the
// list, the export and the plan.
//
// Coordinates are the surveying axes (X north, Y east, H height, metres),
// taken from the coordinate list and the catalog as printed, never
// recomputed. The one computed vertex is the fourth corner of a rectangle.
//
// An arc is kept as bulges: the bulge of a vertex describes the segment from
// it to the next vertex, tan(θ/4) with θ the arc's included angle; 0 is a
// straight segment. Its sign follows the CAD convention in CAD axes (first
// coordinate east, second north): positive when the arc turns
// counterclockwise there, that is to the left going from vertex to vertex.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "formats/point.h"

namespace tessarel::linework {

// What a code draws.
enum class CodeKind {
  Point,    // "точка": a symbol at the point, no line
  Line,     // "линия": an open line through the points
  Contour,  // "контур": a closed area; its line is closed when it ends
};

struct LineVertex {
  std::string name;       // the point's name, UTF-8; empty for a computed corner
  Point position;         // X north, Y east, H, metres
  double bulge = 0;       // of the segment from this vertex to the next (see above)
  bool computed = false;  // the fourth corner of a rectangle
};

struct Line {
  std::string code;      // the code as the table spells it, UTF-8
  std::string instance;  // the number after the code ("1" of "ЗАБ.1"), or empty
  std::string layer;     // the table's layer, UTF-8
  CodeKind kind = CodeKind::Line;
  bool closed = false;               // the last vertex joins the first
  std::vector<LineVertex> vertices;  // at least two
  // A rectangle from three corners: the largest distance, in metres, from a
  // measured corner to the corner of the rectangle fitted to the three.
  std::optional<double> squaringResidualM;
  std::size_t codesLine = 0;  // line of the codes file that started it
};

// A message about the codes file or the code table: the file and its line
// (0 when it concerns no one line), and the text, UTF-8.
struct Note {
  std::string file;
  std::size_t line = 0;
  std::string text;
};

// A point of a point code, or of a line code marked "no line": drawn as the
// code's symbol, joined to nothing.
struct CodedPoint {
  std::string name;
  std::string code;
  std::string layer;
  Point position;
  std::string sign;  // the conventional sign the table names for the code, UTF-8; may be empty
};

struct LineWork {
  std::vector<Line> lines;         // in the order they were started
  std::vector<CodedPoint> points;  // in the order of the codes file
  std::vector<Note> notes;         // in the order found
};

// The line's code as written in the field: "ЗАБ" or "ЗАБ.1".
std::string lineLabel(const Line& line);

// Length of the line in the plane, metres: arcs along the arc, the closing
// segment of a closed line included.
double planLength(const Line& line);

// Area enclosed by a closed line, square metres (arcs included); 0 for an
// open line.
double planArea(const Line& line);

}  // namespace tessarel::linework

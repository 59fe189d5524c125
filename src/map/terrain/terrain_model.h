// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The terrain model: a constrained Delaunay triangulation of the ground points
// with the breaklines as constraints, cut back to the surveyed ground.
//
// Axes are the surveying ones: X north, Y east, H up, all in metres.
// Triangles are listed counter-clockwise in the (X, Y) plane taken as a
// mathematical plane, which is clockwise as drawn on a map (X up, Y right).

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace tessarel::map {

struct TerrainPoint {
  std::string name;  // for the lists of conflicts; may be empty
  double x = 0, y = 0, h = 0;
  bool ground = true;  // false: a roof, a tree top, a pole... left out of the model
};

struct TerrainVertex3 {
  double x = 0, y = 0, h = 0;
};

// A polyline of 3D vertices (two or more) that the surface must follow.
struct Breakline {
  std::vector<TerrainVertex3> vertices;
};

struct TerrainInput {
  std::vector<TerrainPoint> points;
  std::vector<Breakline> breaklines;
  // A closed boundary line (the first vertex is not repeated at the end); when
  // it has three vertices or more the model is the ground inside it and the
  // maximum side is not used. A line that is no simple polygon (it crosses or
  // touches itself, or encloses nothing) is not taken: its vertices are
  // points of the model and its edge is the hull cut back as without a line
  // (TerrainModel::edge says which).
  std::vector<TerrainVertex3> boundary;
  // The convex hull is cut back from outside while a triangle on the edge of
  // the model has its outer side longer than this, in metres; 0 keeps the hull.
  double maxSideM = 0;
};

// Two inputs at the same place (X and Y within 1 mm) with heights more than
// 1 mm apart. The first is kept: points before breakline vertices, each in
// the order given.
struct PointConflict {
  std::string keptName, droppedName;  // a breakline vertex has no name
  double x = 0, y = 0;                // the kept position
  double keptH = 0, droppedH = 0;
};

// Two breaklines that cross: the crossing becomes a vertex whose height is
// interpolated along each line. Listed when the two heights differ by more
// than 5 cm; the vertex then takes their mean.
struct BreaklineCrossing {
  double x = 0, y = 0;
  std::size_t firstLine = 0, secondLine = 0;  // indexes of TerrainInput::breaklines;
                                              // breaklines.size() for the boundary line
  double firstH = 0, secondH = 0;
};

// A breakline that passes through a vertex of the model between two of its
// own vertices: a ground point lying on it, or a vertex of another breakline
// that ends or bends on it. The vertex keeps its height (the line bends
// there); listed when the height interpolated along the line differs from
// it by more than 5 cm.
struct LineThroughVertex {
  double x = 0, y = 0;
  std::size_t line = 0;        // index of TerrainInput::breaklines
  std::string pointName;       // the ground point's name; empty when the vertex is a line's only
  std::size_t vertexLine = 0;  // then the first breakline it is a vertex of
  double vertexH = 0, lineH = 0;
};

struct TerrainTriangle {
  std::array<int, 3> v{};          // indexes of TerrainModel::vertices, counter-clockwise in (X, Y)
  std::array<int, 3> neighbour{};  // across the edge opposite v[i]; -1 on the edge of the model
  // The edge opposite v[i] lies on a breakline or on the boundary line.
  std::array<bool, 3> constrained{};
};

// What the edge of the model is.
enum class ModelEdge {
  Hull,             // the convex hull, cut back by the maximum side when one is given
  BoundaryLine,     // the boundary line given
  BoundaryRefused,  // a boundary line was given but is no simple polygon: the hull as above
};

struct TerrainModel {
  std::vector<TerrainVertex3> vertices;  // only those used by a triangle
  std::vector<TerrainTriangle> triangles;
  std::vector<PointConflict> conflicts;
  std::vector<BreaklineCrossing> crossings;        // only those over 5 cm
  std::vector<LineThroughVertex> throughVertices;  // only those over 5 cm
  std::size_t groundPoints = 0;                    // the ground points given (before duplicates were merged)
  std::size_t repeatedPoints = 0;  // ground points at the place and height of an earlier one, taken once
  std::size_t pointsOutside = 0;   // ground points (merged) in no triangle: beyond the edge
  std::size_t breaklineSegments = 0;
  ModelEdge edge = ModelEdge::Hull;
};

inline constexpr double kSamePlaceM = 0.001;         // X, Y within this: the same place
inline constexpr double kSameHeightM = 0.001;        // heights within this: the same point
inline constexpr double kCrossingToleranceM = 0.05;  // crossing heights listed over this

// Builds the model. Fewer than three distinct ground positions, or all of them
// on one line, give a model with no triangles (not an error). Throws nothing
// of its own; std::bad_alloc when memory runs out.
TerrainModel buildTerrain(const TerrainInput& input);

}  // namespace tessarel::map

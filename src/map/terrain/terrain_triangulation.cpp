// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// The one translation unit that instantiates CGAL's templates (they compile
// slowly): the constrained Delaunay triangulation behind buildTerrain().
//
// The kernel has exact constructions, so where two breaklines cross CGAL
// inserts the crossing point exactly; the hierarchy of constraints (the "plus"
// triangulation) then tells which input segments pass through each new vertex,
// and its height is interpolated along each of them.

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Constrained_triangulation_plus_2.h>
#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2_algorithms.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <utility>

#include "map/terrain/terrain_model.h"

namespace tessarel::map {
namespace {

using K = CGAL::Exact_predicates_exact_constructions_kernel;
struct VertexInfo {
  int index = -1;  // into the list of model vertices; -1: a crossing made by CGAL
};
struct FaceInfo {
  int triangle = -1;  // index in TerrainModel::triangles; -1: not part of the model
};
using Vb = CGAL::Triangulation_vertex_base_with_info_2<VertexInfo, K>;
using Fb = CGAL::Triangulation_face_base_with_info_2<FaceInfo, K, CGAL::Constrained_triangulation_face_base_2<K>>;
using Tds = CGAL::Triangulation_data_structure_2<Vb, Fb>;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<K, Tds, CGAL::Exact_intersections_tag>;
using Triangulation = CGAL::Constrained_triangulation_plus_2<Cdt>;
using VertexHandle = Triangulation::Vertex_handle;
using FaceHandle = Triangulation::Face_handle;

// The vertices of the model before triangulation: the ground points and the
// vertices of the lines, those at one place (within 1 mm) merged into the first.
class VertexList {
 public:
  explicit VertexList(TerrainModel& model) : model_(model) {}

  int add(const TerrainVertex3& v, const std::string* name) {
    const std::int64_t cx = cell(v.x), cy = cell(v.y);
    for (std::int64_t dx = -1; dx <= 1; ++dx) {
      for (std::int64_t dy = -1; dy <= 1; ++dy) {
        auto it = grid_.find(key(cx + dx, cy + dy));
        if (it == grid_.end()) continue;
        for (int i : it->second) {
          const TerrainVertex3& kept = vertices[static_cast<std::size_t>(i)];
          if (std::hypot(kept.x - v.x, kept.y - v.y) > kSamePlaceM) continue;
          if (std::fabs(kept.h - v.h) > kSameHeightM) {
            const std::string* keptName = names_[static_cast<std::size_t>(i)];
            model_.conflicts.push_back(
                {keptName ? *keptName : std::string(), name ? *name : std::string(), kept.x, kept.y, kept.h, v.h});
          }
          return i;
        }
      }
    }
    const int index = static_cast<int>(vertices.size());
    vertices.push_back(v);
    names_.push_back(name);
    grid_[key(cx, cy)].push_back(index);
    return index;
  }

  std::vector<TerrainVertex3> vertices;

  // The name of the ground point at vertex i, or nullptr for a vertex of a line only.
  const std::string* nameOf(int i) const {
    return static_cast<std::size_t>(i) < names_.size() ? names_[static_cast<std::size_t>(i)] : nullptr;
  }

 private:
  static std::int64_t cell(double m) { return static_cast<std::int64_t>(std::floor(m / kSamePlaceM)); }
  static std::uint64_t key(std::int64_t cx, std::int64_t cy) {
    return static_cast<std::uint64_t>(cx) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(cy);
  }

  TerrainModel& model_;
  std::vector<const std::string*> names_;
  std::unordered_map<std::uint64_t, std::vector<int>> grid_;
};

// One input segment of a line, as inserted.
struct LineSegment {
  Triangulation::Constraint_id id;
  std::size_t line;  // index of the breakline; breaklines.size() for the boundary
  int from, to;      // model vertices
};

double length2d(const TerrainVertex3& a, const TerrainVertex3& b) { return std::hypot(b.x - a.x, b.y - a.y); }

double edgeLength(const Triangulation::Face_handle& f, int i) {
  const auto& p = f->vertex(Triangulation::cw(i))->point();
  const auto& q = f->vertex(Triangulation::ccw(i))->point();
  return std::hypot(CGAL::to_double(q.x() - p.x()), CGAL::to_double(q.y() - p.y()));
}

// The heights of the crossings CGAL made: interpolated along every segment
// that passes through them; a crossing takes the mean of its heights. A
// breakline segment passing through a vertex given before (other than its
// ends) leaves that vertex its height; the difference is listed.
// `vertexLine`: the first breakline each given vertex belongs to.
void giveCrossingsHeights(Triangulation& tri, const std::vector<LineSegment>& segments, std::size_t breaklines,
                          const std::vector<std::size_t>& vertexLine, VertexList& list, TerrainModel& model) {
  std::vector<std::vector<std::pair<double, std::size_t>>> heights;  // per new vertex
  const int firstNew = static_cast<int>(list.vertices.size());
  for (const LineSegment& s : segments) {
    // Copies: the new vertices below are appended to the same list.
    const TerrainVertex3 a = list.vertices[static_cast<std::size_t>(s.from)];
    const TerrainVertex3 b = list.vertices[static_cast<std::size_t>(s.to)];
    const double length = length2d(a, b);
    for (auto it = tri.vertices_in_constraint_begin(s.id); it != tri.vertices_in_constraint_end(s.id); ++it) {
      VertexHandle v = *it;
      const int index = v->info().index;
      if (index >= 0 && index < firstNew) {
        if (index == s.from || index == s.to || s.line >= breaklines) continue;
        const TerrainVertex3& given = list.vertices[static_cast<std::size_t>(index)];
        const double t = length > 0 ? length2d(a, given) / length : 0;
        const double along = a.h + t * (b.h - a.h);
        if (std::fabs(along - given.h) <= kCrossingToleranceM) continue;
        const std::string* name = list.nameOf(index);
        model.throughVertices.push_back({given.x, given.y, s.line, name ? *name : std::string(),
                                         vertexLine[static_cast<std::size_t>(index)], given.h, along});
        continue;
      }
      if (v->info().index < 0) {
        v->info().index = static_cast<int>(list.vertices.size());
        list.vertices.push_back({CGAL::to_double(v->point().x()), CGAL::to_double(v->point().y()), 0});
        heights.emplace_back();
      }
      TerrainVertex3 at{CGAL::to_double(v->point().x()), CGAL::to_double(v->point().y()), 0};
      const double t = length > 0 ? length2d(a, at) / length : 0;
      heights[static_cast<std::size_t>(v->info().index - firstNew)].push_back({a.h + t * (b.h - a.h), s.line});
    }
  }
  for (std::size_t i = 0; i < heights.size(); ++i) {
    TerrainVertex3& v = list.vertices[static_cast<std::size_t>(firstNew) + i];
    double sum = 0;
    for (const auto& [h, line] : heights[i]) sum += h;
    v.h = sum / static_cast<double>(heights[i].size());
    const auto& [firstH, firstLine] = heights[i].front();
    for (std::size_t j = 1; j < heights[i].size(); ++j) {
      const auto& [h, line] = heights[i][j];
      if (std::fabs(h - firstH) > kCrossingToleranceM) {
        model.crossings.push_back({v.x, v.y, firstLine, line, firstH, h});
      }
    }
  }
}

using PlainPoint = CGAL::Exact_predicates_inexact_constructions_kernel::Point_2;

std::vector<PlainPoint> polygonOf(const std::vector<int>& ring, const VertexList& list) {
  std::vector<PlainPoint> polygon;
  for (int i : ring)
    polygon.emplace_back(list.vertices[static_cast<std::size_t>(i)].x,
                         list.vertices[static_cast<std::size_t>(i)].y);
  return polygon;
}

// The boundary line's vertices as model vertices (those at one place merged,
// so a vertex repeated in a row is one), or nothing when the line is no
// simple polygon: fewer than three vertices, crossing or touching itself,
// or enclosing no area.
std::vector<int> boundaryRing(const std::vector<TerrainVertex3>& line, VertexList& list) {
  std::vector<int> ring;
  for (const TerrainVertex3& v : line) {
    const int i = list.add(v, nullptr);
    if (ring.empty() || ring.back() != i) ring.push_back(i);
  }
  while (ring.size() > 1 && ring.back() == ring.front()) ring.pop_back();
  if (ring.size() < 3) return {};
  const std::vector<PlainPoint> polygon = polygonOf(ring, list);
  if (!CGAL::is_simple_2(polygon.begin(), polygon.end()) ||
      CGAL::orientation_2(polygon.begin(), polygon.end()) == CGAL::COLLINEAR)
    return {};
  return ring;
}

// Marks the faces inside the closed boundary line (which is a constraint, so
// no face straddles it): a face is inside when its centroid is.
void keepInsideBoundary(Triangulation& tri, const std::vector<PlainPoint>& polygon) {
  using P = PlainPoint;
  for (FaceHandle f : tri.finite_face_handles()) {
    double x = 0, y = 0;
    for (int i = 0; i < 3; ++i) {
      x += CGAL::to_double(f->vertex(i)->point().x()) / 3;
      y += CGAL::to_double(f->vertex(i)->point().y()) / 3;
    }
    const bool inside = CGAL::bounded_side_2(polygon.begin(), polygon.end(), P(x, y)) == CGAL::ON_BOUNDED_SIDE;
    f->info().triangle = inside ? 0 : -1;
  }
}

// Cuts the convex hull back: a face on the outside whose outer side is longer
// than the maximum leaves the model, which puts its neighbours on the outside.
void cutBackHull(Triangulation& tri, double maxSideM) {
  std::deque<FaceHandle> queue;
  for (FaceHandle f : tri.finite_face_handles()) {
    f->info().triangle = 0;
    queue.push_back(f);
  }
  if (maxSideM <= 0) return;
  auto outside = [&](FaceHandle g) { return tri.is_infinite(g) || g->info().triangle < 0; };
  while (!queue.empty()) {
    FaceHandle f = queue.front();
    queue.pop_front();
    if (f->info().triangle < 0) continue;
    for (int i = 0; i < 3; ++i) {
      if (!outside(f->neighbor(i)) || edgeLength(f, i) <= maxSideM) continue;
      f->info().triangle = -1;
      for (int j = 0; j < 3; ++j) {
        if (!outside(f->neighbor(j))) queue.push_back(f->neighbor(j));
      }
      break;
    }
  }
}

}  // namespace

TerrainModel buildTerrain(const TerrainInput& input) {
  TerrainModel model;
  VertexList list(model);
  for (const TerrainPoint& p : input.points) {
    if (!p.ground) continue;
    ++model.groundPoints;
    list.add({p.x, p.y, p.h}, &p.name);
  }
  const std::size_t distinctPoints = list.vertices.size();  // the first vertices of the list
  model.repeatedPoints = model.groundPoints - distinctPoints - model.conflicts.size();
  std::vector<std::vector<int>> lines;                      // model vertices of each line; the boundary last
  for (const Breakline& b : input.breaklines) {
    lines.emplace_back();
    for (const TerrainVertex3& v : b.vertices) lines.back().push_back(list.add(v, nullptr));
  }
  std::vector<int> boundary = boundaryRing(input.boundary, list);
  const bool bounded = !boundary.empty();
  if (bounded) {
    model.edge = ModelEdge::BoundaryLine;
    boundary.push_back(boundary.front());
    lines.push_back(std::move(boundary));
  } else if (!input.boundary.empty()) {
    model.edge = ModelEdge::BoundaryRefused;
  }

  Triangulation tri;
  {
    std::vector<std::pair<K::Point_2, VertexInfo>> sites;
    sites.reserve(list.vertices.size());
    for (std::size_t i = 0; i < list.vertices.size(); ++i) {
      sites.push_back({K::Point_2(list.vertices[i].x, list.vertices[i].y), VertexInfo{static_cast<int>(i)}});
    }
    // Before any constraint the plain triangulation's insertion is the same,
    // and it takes the points with their index in one spatially sorted pass.
    static_cast<Cdt&>(tri).insert(sites.begin(), sites.end());
  }
  if (tri.dimension() < 2) return model;

  std::vector<VertexHandle> handles(list.vertices.size());
  for (VertexHandle v : tri.finite_vertex_handles()) handles[static_cast<std::size_t>(v->info().index)] = v;

  std::vector<LineSegment> segments;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    for (std::size_t i = 1; i < lines[line].size(); ++i) {
      const int from = lines[line][i - 1], to = lines[line][i];
      if (from == to) continue;
      auto id =
          tri.insert_constraint(handles[static_cast<std::size_t>(from)], handles[static_cast<std::size_t>(to)]);
      segments.push_back({id, line, from, to});
      if (line < input.breaklines.size()) ++model.breaklineSegments;
    }
  }
  std::vector<std::size_t> vertexLine(list.vertices.size(), input.breaklines.size());
  for (std::size_t line = input.breaklines.size(); line-- > 0;)
    for (int i : lines[line]) vertexLine[static_cast<std::size_t>(i)] = line;
  giveCrossingsHeights(tri, segments, input.breaklines.size(), vertexLine, list, model);

  if (bounded) {
    std::vector<int> ring = lines.back();
    ring.pop_back();
    keepInsideBoundary(tri, polygonOf(ring, list));
  } else {
    cutBackHull(tri, input.maxSideM);
  }

  // The faces kept become the triangles; the vertices they use are renumbered
  // in the order of the list.
  std::vector<int> used(list.vertices.size(), -1);
  for (FaceHandle f : tri.finite_face_handles()) {
    if (f->info().triangle < 0) continue;
    f->info().triangle = static_cast<int>(model.triangles.size());
    model.triangles.emplace_back();
    for (int i = 0; i < 3; ++i) used[static_cast<std::size_t>(f->vertex(i)->info().index)] = 0;
  }
  for (std::size_t i = 0; i < used.size(); ++i) {
    if (used[i] < 0) {
      if (i < distinctPoints) ++model.pointsOutside;
      continue;
    }
    used[i] = static_cast<int>(model.vertices.size());
    model.vertices.push_back(list.vertices[i]);
  }
  for (FaceHandle f : tri.finite_face_handles()) {
    if (f->info().triangle < 0) continue;
    TerrainTriangle& t = model.triangles[static_cast<std::size_t>(f->info().triangle)];
    for (int i = 0; i < 3; ++i) {
      t.v[static_cast<std::size_t>(i)] = used[static_cast<std::size_t>(f->vertex(i)->info().index)];
      FaceHandle n = f->neighbor(i);
      t.neighbour[static_cast<std::size_t>(i)] = tri.is_infinite(n) ? -1 : n->info().triangle;
      t.constrained[static_cast<std::size_t>(i)] = tri.is_constrained({f, i});
    }
  }
  return model;
}

}  // namespace tessarel::map

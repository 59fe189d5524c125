// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "map/linework/arc.h"

#include <cmath>
#include <numbers>

namespace tessarel::linework {
namespace {

// The arithmetic runs in CAD axes (u east, v north), where the bulge's sign
// is defined.
struct Cad {
  double u, v;
};
Cad cad(const Point& p) { return {p.y, p.x}; }
Cad operator-(Cad a, Cad b) { return {a.u - b.u, a.v - b.v}; }
double cross(Cad a, Cad b) { return a.u * b.v - a.v * b.u; }
double dot(Cad a, Cad b) { return a.u * b.u + a.v * b.v; }

// The included angle of a bulge, radians, 0 to 2π.
double includedAngle(double bulge) { return 4 * std::atan(std::fabs(bulge)); }

// The angle swept turning from `from` to `to` about the centre, in the
// arc's sense (counterclockwise when `ccw`), 0 to 2π.
double sweep(Cad from, Cad to, bool ccw) {
  double a = std::atan2(cross(from, to), dot(from, to));
  if (!ccw) a = -a;
  if (a < 0) a += 2 * std::numbers::pi;
  return a;
}

}  // namespace

ArcBulges arcThrough(const Point& a, const Point& b, const Point& c) {
  const Cad pa = cad(a), pb = cad(b), pc = cad(c);
  const Cad ab = pb - pa, bc = pc - pb, ac = pc - pa;
  const double turn = cross(ab, bc);
  // Three points on one line within a micrometre over the chord draw no arc.
  const double chord = std::sqrt(dot(ac, ac));
  if (chord == 0 || std::fabs(turn) <= 1e-6 * chord * chord) return {};
  // The circle's centre, from a: the circumcentre of the triangle.
  const double ab2 = dot(ab, ab), ac2 = dot(ac, ac);
  const double d = 2 * cross(ab, ac);
  const Cad centre{pa.u + (ac.v * ab2 - ab.v * ac2) / d, pa.v + (ab.u * ac2 - ac.u * ab2) / d};
  const bool ccw = turn > 0;
  const double sign = ccw ? 1 : -1;
  return {sign * std::tan(sweep(pa - centre, pb - centre, ccw) / 4),
          sign * std::tan(sweep(pb - centre, pc - centre, ccw) / 4)};
}

double segmentLength(const Point& a, const Point& b, double bulge) {
  const double chord = std::hypot(b.x - a.x, b.y - a.y);
  if (bulge == 0) return chord;
  const double theta = includedAngle(bulge);
  return chord * theta / (2 * std::sin(theta / 2));
}

double segmentBulgeArea(const Point& a, const Point& b, double bulge) {
  if (bulge == 0) return 0;
  const double chord = std::hypot(b.x - a.x, b.y - a.y);
  const double theta = includedAngle(bulge);
  const double radius = chord / (2 * std::sin(theta / 2));
  const double area = radius * radius / 2 * (theta - std::sin(theta));
  return bulge > 0 ? area : -area;
}

Point arcMiddle(const Point& a, const Point& b, double bulge) {
  const Cad pa = cad(a), pb = cad(b);
  const Cad chord = pb - pa;
  const double length = std::sqrt(dot(chord, chord));
  // The arc's height over the chord's middle is bulge × half the chord; a
  // counterclockwise arc lies to the right of the chord.
  const double rise = length == 0 ? 0 : bulge * length / 2 / length;
  const double u = (pa.u + pb.u) / 2 + rise * chord.v;
  const double v = (pa.v + pb.v) / 2 - rise * chord.u;
  return Point{v, u, (a.h + b.h) / 2};
}

}  // namespace tessarel::linework

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "generate_inputs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "formats/notation.h"
#include "formats/point.h"

namespace tessarel::bench {
namespace {

// The names of a job's points: C for the catalog, P for the points the
// survey computes, N for the resected stations. A name is made from its
// index alone, so that a point has the same name in every file; the long
// names are the short one followed by letters, 4 to 8 characters in all, and
// no two of them are the same (the digits end where the letters begin).
std::string pointName(char prefix, std::size_t index, bool longName = false) {
  std::string name = prefix + std::to_string(index + 1);
  if (!longName) return name;
  std::uint64_t mix = (index + 1) * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(prefix) << 56;
  mix ^= mix >> 29;
  const std::size_t length = std::max<std::size_t>(name.size(), 4 + mix % 5);
  for (mix /= 5; name.size() < length; mix /= 26) name += static_cast<char>('a' + mix % 26);
  return name;
}

// Blanks and tabs of the ragged layout, drawn from a generator of their own
// so that the words of a job are the same in every layout.
class Spacing {
 public:
  explicit Spacing(unsigned seed) : random_(seed) {}
  // A run of 1 to 4 blanks and tabs.
  std::string run() {
    std::string blanks(std::uniform_int_distribution<int>(1, 4)(random_), ' ');
    for (char& c : blanks)
      if (coin()) c = '\t';
    return blanks;
  }
  // A run or nothing, half the time each.
  std::string maybe() { return coin() ? run() : std::string(); }
  bool coin() { return std::bernoulli_distribution(0.5)(random_); }

 private:
  std::mt19937_64 random_;
};

// The fields of a line: right-aligned in their widths for the normalised
// layout, single blanks between them for the free one, runs of blanks and
// tabs between, before and after them for the ragged one.
class LineWriter {
 public:
  LineWriter(Layout layout, Spacing& spacing) : layout_(layout), spacing_(spacing) {}

  LineWriter& name(std::string_view n) {
    if (layout_ == Layout::Normalised) {
      row_.name(n);
    } else {
      separate();
      free_ += n;
    }
    return *this;
  }
  LineWriter& number(double value, std::size_t width, int decimals) {
    if (layout_ == Layout::Normalised) {
      row_.number(value, width, decimals);
    } else {
      separate();
      free_ += fixedText(value, decimals);
    }
    return *this;
  }
  LineWriter& dms(const DmsReading& a, std::size_t degreesWidth) {
    return number(a.degrees, degreesWidth, 0).number(a.minutes, 3, 0).number(a.seconds, 3, 0);
  }
  std::string str() {
    if (layout_ == Layout::Normalised) return row_.str();
    if (layout_ == Layout::Ragged) free_ += spacing_.maybe();
    return free_;
  }

 private:
  void separate() {
    if (layout_ == Layout::Ragged)
      free_ += free_.empty() ? spacing_.maybe() : spacing_.run();
    else if (!free_.empty())
      free_ += ' ';
  }
  Layout layout_;
  Spacing& spacing_;
  Row row_;
  std::string free_;
};

// The line between two blocks: empty, or blanks and tabs in the ragged
// layout.
std::string blankLine(Layout layout, Spacing& spacing) {
  return layout == Layout::Ragged ? spacing.maybe() : std::string();
}

DmsReading wholeSeconds(double deg) {
  deg = std::fmod(deg, 360.0);
  if (deg < 0) deg += 360;
  double totalSeconds = std::round(deg * 3600);
  if (totalSeconds >= 360 * 3600) totalSeconds -= 360 * 3600;
  const double d = std::floor(totalSeconds / 3600);
  const double m = std::floor((totalSeconds - d * 3600) / 60);
  return {d, m, totalSeconds - d * 3600 - m * 60};
}

std::vector<Point> catalogPoints(std::size_t n, std::mt19937_64& random) {
  std::uniform_real_distribution<double> x(500000, 600000), y(2300000, 2400000), h(100, 300);
  std::vector<Point> points(n);
  for (Point& p : points) {
    p.x = std::round(x(random) * 1000) / 1000;
    p.y = std::round(y(random) * 1000) / 1000;
    p.h = std::round(h(random) * 1000) / 1000;
  }
  return points;
}

void writeCatalog(const std::vector<Point>& points, const Shape& shape, Spacing& spacing) {
  const Layout layout = shape.layout;
  std::vector<std::string> lines;
  lines.reserve(points.size() + 1);
  lines.push_back(layout == Layout::Normalised
                      ? "     " + std::to_string(points.size())
                      : LineWriter(layout, spacing).name(std::to_string(points.size())).str());
  for (std::size_t i = 0; i < points.size(); ++i)
    lines.push_back(LineWriter(layout, spacing)
                        .name(pointName('C', i, shape.longNames))
                        .number(points[i].x, 11, 3)
                        .number(points[i].y, 12, 3)
                        .number(points[i].h, 8, 3)
                        .str());
  files::saveLines("ObCat.txt", lines);
}

// Station blocks of the shape's rows. Every other station stands on the
// last point computed at the station before and is oriented on that station;
// the others stand on a catalog point oriented on another one.
void writeFieldFile(std::size_t rows, std::size_t catalogSize, const Shape& shape, std::mt19937_64& random,
                    Spacing& spacing) {
  const Layout layout = shape.layout;
  const std::size_t rowsPerStation = shape.rowsPerStation;
  std::uniform_int_distribution<std::size_t> known(0, catalogSize - 1);
  std::uniform_real_distribution<double> angle(0, 360), distance(20, 300), zenith(80, 100);
  std::vector<std::string> lines;
  lines.reserve(rows + rows / rowsPerStation * 4 + 4);
  std::string previousStation, lastComputed;
  std::size_t row = 0;
  for (std::size_t block = 0; row < rows; ++block) {
    std::string station, orientation;
    if (block % 2 == 1) {
      station = lastComputed;
      orientation = previousStation;
    } else {
      const std::size_t a = known(random);
      station = pointName('C', a, shape.longNames);
      orientation = pointName('C', (a + 1 + known(random) % (catalogSize - 1)) % catalogSize, shape.longNames);
    }
    if (block > 0) lines.push_back(blankLine(layout, spacing));
    lines.push_back(LineWriter(layout, spacing).name(station).str());
    lines.push_back(LineWriter(layout, spacing).number(1.6, 6, 3).dms({89, 59, 55}, 7).str());
    lines.push_back(LineWriter(layout, spacing).name(orientation).str());
    for (std::size_t r = 0; r < rowsPerStation && row < rows; ++r, ++row) {
      lastComputed = pointName('P', row, shape.longNames);
      lines.push_back(LineWriter(layout, spacing)
                          .name(lastComputed)
                          .dms(wholeSeconds(angle(random)), 4)
                          .number(std::round(distance(random) * 1000) / 1000, 10, 3)
                          .number(1.6, 8, 3)
                          .dms(wholeSeconds(zenith(random)), 4)
                          .str());
    }
    previousStation = station;
  }
  files::saveLines("PluzLeicaDat.txt", lines);
}

// Each task from a real station near its reflector, well inside the
// triangle's limits.
void writeTaskFile(std::size_t tasks, const std::vector<Point>& catalog, const Shape& shape,
                   std::mt19937_64& random, Spacing& spacing) {
  const Layout layout = shape.layout;
  std::uniform_int_distribution<std::size_t> known(0, catalog.size() - 1);
  std::uniform_real_distribution<double> direction(0, 360), reach(50, 500), elevation(-5, 5);
  std::vector<std::string> lines;
  lines.reserve(tasks * 4);
  for (std::size_t t = 0; t < tasks; ++t) {
    std::size_t m = 0, r = 0;
    Bearing markToReflector;
    double sh = 0;
    do {
      m = known(random);
      r = known(random);
      markToReflector = DirectionAngle(catalog[m].x, catalog[m].y, catalog[r].x, catalog[r].y);
      sh = reach(random);
    } while (m == r || sh >= 0.5 * markToReflector.distanceM);
    const double toStation = direction(random);
    const Point station{catalog[r].x + sh * std::cos(toRadians(toStation)),
                        catalog[r].y + sh * std::sin(toRadians(toStation)), 0};
    const double toMark = DirectionAngle(station.x, station.y, catalog[m].x, catalog[m].y).angleDeg;
    const double toReflector = DirectionAngle(station.x, station.y, catalog[r].x, catalog[r].y).angleDeg;
    const double nu = elevation(random);
    if (t > 0) lines.push_back(blankLine(layout, spacing));
    lines.push_back(LineWriter(layout, spacing).name(pointName('C', m, shape.longNames)).dms({0, 0, 0}, 4).str());
    lines.push_back(LineWriter(layout, spacing)
                        .name(pointName('C', r, shape.longNames))
                        .dms(wholeSeconds(toReflector - toMark), 4)
                        .number(std::round(sh / std::cos(toRadians(nu)) * 1000) / 1000, 10, 3)
                        .number(1.6, 8, 3)
                        .dms(wholeSeconds(90 - nu), 4)
                        .str());
    lines.push_back(LineWriter(layout, spacing)
                        .name(pointName('N', t, shape.longNames))
                        .number(1.55, 7, 3)
                        .dms({90, 0, 0}, 6)
                        .str());
  }
  files::saveLines("OluzLeicaDat.txt", lines);
}

}  // namespace

void generateInputs(const Sizes& sizes, const Shape& shape, unsigned seed) {
  std::mt19937_64 random(seed);
  Spacing spacing(seed + 1);
  const std::vector<Point> catalog = catalogPoints(std::max<std::size_t>(sizes.catalogPoints, 2), random);
  writeCatalog(catalog, shape, spacing);
  if (sizes.observationRows > 0) writeFieldFile(sizes.observationRows, catalog.size(), shape, random, spacing);
  if (sizes.tasks > 0) writeTaskFile(sizes.tasks, catalog, shape, random, spacing);
}

}  // namespace tessarel::bench

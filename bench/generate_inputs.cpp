// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "generate_inputs.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string_view>
#include <vector>

#include "base/files.h"
#include "formats/notation.h"
#include "formats/point.h"

namespace tessarel::bench {
namespace {

constexpr std::size_t kRowsPerStation = 20;

std::string pointName(char prefix, std::size_t index) { return prefix + std::to_string(index + 1); }

// The fields of a line: right-aligned in their widths for the normalised
// layout, single blanks between them for the free one.
class LineWriter {
 public:
  explicit LineWriter(Layout layout) : layout_(layout) {}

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
  std::string str() const { return layout_ == Layout::Normalised ? row_.str() : free_; }

 private:
  void separate() {
    if (!free_.empty()) free_ += ' ';
  }
  Layout layout_;
  Row row_;
  std::string free_;
};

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

void writeCatalog(const std::vector<Point>& points, Layout layout) {
  std::vector<std::string> lines;
  lines.reserve(points.size() + 1);
  lines.push_back(layout == Layout::Normalised ? "     " + std::to_string(points.size())
                                               : std::to_string(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i)
    lines.push_back(LineWriter(layout)
                        .name(pointName('C', i))
                        .number(points[i].x, 11, 3)
                        .number(points[i].y, 12, 3)
                        .number(points[i].h, 8, 3)
                        .str());
  files::saveLines("ObCat.txt", lines);
}

// Station blocks of kRowsPerStation rows. Every other station stands on the
// last point computed at the station before and is oriented on that station;
// the others stand on a catalog point oriented on another one.
void writeFieldFile(std::size_t rows, std::size_t catalogSize, Layout layout, std::mt19937_64& random) {
  std::uniform_int_distribution<std::size_t> known(0, catalogSize - 1);
  std::uniform_real_distribution<double> angle(0, 360), distance(20, 300), zenith(80, 100);
  std::vector<std::string> lines;
  lines.reserve(rows + rows / kRowsPerStation * 4 + 4);
  std::string previousStation, lastComputed;
  std::size_t row = 0;
  for (std::size_t block = 0; row < rows; ++block) {
    std::string station, orientation;
    if (block % 2 == 1) {
      station = lastComputed;
      orientation = previousStation;
    } else {
      const std::size_t a = known(random);
      station = pointName('C', a);
      orientation = pointName('C', (a + 1 + known(random) % (catalogSize - 1)) % catalogSize);
    }
    if (block > 0) lines.emplace_back();
    lines.push_back(LineWriter(layout).name(station).str());
    lines.push_back(LineWriter(layout).number(1.6, 6, 3).dms({89, 59, 55}, 7).str());
    lines.push_back(LineWriter(layout).name(orientation).str());
    for (std::size_t r = 0; r < kRowsPerStation && row < rows; ++r, ++row) {
      lastComputed = pointName('P', row);
      lines.push_back(LineWriter(layout)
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
void writeTaskFile(std::size_t tasks, const std::vector<Point>& catalog, Layout layout, std::mt19937_64& random) {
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
    if (t > 0) lines.emplace_back();
    lines.push_back(LineWriter(layout).name(pointName('C', m)).dms({0, 0, 0}, 4).str());
    lines.push_back(LineWriter(layout)
                        .name(pointName('C', r))
                        .dms(wholeSeconds(toReflector - toMark), 4)
                        .number(std::round(sh / std::cos(toRadians(nu)) * 1000) / 1000, 10, 3)
                        .number(1.6, 8, 3)
                        .dms(wholeSeconds(90 - nu), 4)
                        .str());
    lines.push_back(LineWriter(layout).name(pointName('N', t)).number(1.55, 7, 3).dms({90, 0, 0}, 6).str());
  }
  files::saveLines("OluzLeicaDat.txt", lines);
}

}  // namespace

void generateInputs(const Sizes& sizes, Layout layout, unsigned seed) {
  std::mt19937_64 random(seed);
  const std::vector<Point> catalog = catalogPoints(std::max<std::size_t>(sizes.catalogPoints, 2), random);
  writeCatalog(catalog, layout);
  if (sizes.observationRows > 0) writeFieldFile(sizes.observationRows, catalog.size(), layout, random);
  if (sizes.tasks > 0) writeTaskFile(sizes.tasks, catalog, layout, random);
}

}  // namespace tessarel::bench

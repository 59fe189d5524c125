// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "raw_survey_job.h"

#include <cmath>

namespace tessarel::raw::testing {
namespace {

constexpr double kDeg = M_PI / 180;

struct Station {
  Point at;
  double instrumentHeightM;
  double circleZeroDeg;  // the directional angle the circle's zero points to
};

// The sighting of `point` from `station` as the instrument reads it.
Sighting sight(const Station& station, const std::string& name, const Point& point, double targetHeightM) {
  const double dx = point.x - station.at.x, dy = point.y - station.at.y;
  const double level = std::hypot(dx, dy);
  const double rise = point.h + targetHeightM - station.at.h - station.instrumentHeightM;
  double horizontal = std::atan2(dy, dx) / kDeg - station.circleZeroDeg;
  horizontal = std::fmod(horizontal + 720, 360);
  Sighting s;
  s.point = name;
  s.horizontalDeg = horizontal;
  s.zenithDeg = std::atan2(level, rise) / kDeg;
  s.slopeDistanceM = std::hypot(level, rise);
  s.targetHeightM = targetHeightM;
  s.face = Face::left;
  return s;
}

// The point the readings put on the ground.
Point pointOf(const Station& station, double horizontalDeg, double zenithDeg, double slopeM,
              double targetHeightM) {
  const double direction = (station.circleZeroDeg + horizontalDeg) * kDeg;
  const double level = slopeM * std::sin(zenithDeg * kDeg);
  return {station.at.x + level * std::cos(direction), station.at.y + level * std::sin(direction),
          station.at.h + station.instrumentHeightM + slopeM * std::cos(zenithDeg * kDeg) - targetHeightM};
}

Sighting reading(const std::string& name, double horizontalDeg, double zenithDeg, double slopeM, double targetM,
                 const std::string& code = {}) {
  Sighting s;
  s.point = name;
  s.horizontalDeg = horizontalDeg;
  s.zenithDeg = zenithDeg;
  s.slopeDistanceM = slopeM;
  s.targetHeightM = targetM;
  s.face = zenithDeg > 180 ? Face::right : Face::left;
  s.code = code;
  return s;
}

}  // namespace

SurveyJob surveyJob(bool freeStation) {
  SurveyJob job;
  const Point a{1000, 2000, 100}, b{1100, 2000, 101.5};
  job.catalog = {{"A", a}, {"B", b}};
  job.raw.records.push_back(CoordinateRecord{0, "A", a.x, a.y, a.h, "CP"});
  job.raw.records.push_back(CoordinateRecord{0, "B", b.x, b.y, b.h, "CP"});

  // At A the circle reads 10° on B, due north: its zero points to 350°.
  const Station atA{a, 1.55, 350};
  SetUp setUpA;
  setUpA.station = "A";
  setUpA.instrumentHeightM = atA.instrumentHeightM;
  setUpA.northX = a.x;
  setUpA.eastY = a.y;
  setUpA.heightH = a.h;
  setUpA.orientationDeg = atA.circleZeroDeg;
  job.raw.records.push_back(setUpA);
  // B at zenith 90° (100 gon) and 100.000 m; with a target height of 0.05 m
  // the reading is true to B's height too.
  Sighting toB = reading("B", 10, 90, 100, 0.05, "CP");
  toB.backsight = true;
  job.raw.records.push_back(toB);
  const Sighting shots[] = {
      reading("P1", 55.8, 91.8, 40.123, 1.6, "TREE"),
      reading("P2", 100.8, 88.2, 25.5, 1.3),
      reading("P2", 280.8, 271.8, 25.5, 1.3),
      reading("P3", 190.8, 90, 60.061, 2.0, "WALL"),
  };
  for (const Sighting& s : shots) {
    job.raw.records.push_back(s);
    if (s.face == Face::left)
      job.surveyed[s.point] = pointOf(atA, s.horizontalDeg, *s.zenithDeg, *s.slopeDistanceM, *s.targetHeightM);
  }
  job.surveyed["B"] = pointOf(atA, 10, 90, 100, 0.05);

  if (freeStation) {
    const Station atFree{{1050, 2080, 99.7}, 1.5, 123.4};
    SetUp setUpFree;
    setUpFree.station = "FREE";
    setUpFree.instrumentHeightM = atFree.instrumentHeightM;
    job.raw.records.push_back(setUpFree);
    job.raw.records.push_back(sight(atFree, "A", a, 1.3));
    job.raw.records.push_back(sight(atFree, "B", b, 1.3));
    const Sighting p4 = reading("P4", 9, 90.9, 30.03, 1.3);
    job.raw.records.push_back(p4);
    job.surveyed["FREE"] = atFree.at;
    job.surveyed["A"] = a;
    job.surveyed["P4"] = pointOf(atFree, 9, 90.9, 30.03, 1.3);
  }
  return job;
}

}  // namespace tessarel::raw::testing

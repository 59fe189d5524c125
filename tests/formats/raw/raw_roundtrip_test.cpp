// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// One job written by the generator in each format, in that format's units,
// and read back: the same set-ups, sightings and coordinate records, to the
// resolution the writer used. What a format cannot hold (faces, the
// backsight, the orientation) is left out of its comparison.

#include <gtest/gtest.h>

#include <cmath>

#include "formats/raw/geodimeter_reader.h"
#include "formats/raw/gts200_reader.h"
#include "formats/raw/gts7_reader.h"
#include "formats/raw/m5_reader.h"
#include "formats/raw/nikon_raw_reader.h"
#include "formats/raw/raw_job_writers.h"
#include "formats/raw/rw5_reader.h"
#include "formats/raw/sdr33_reader.h"

namespace tessarel::raw {
namespace {

struct Trip {
  const char* name;
  std::string (*write)(const RawFile&);
  RawFile (*read)(std::string_view, std::string_view);
  bool faces, backsights, orientation;
  bool setUpCoordinates;  // a set-up record holds its station's coordinates
  bool coordinateRecords = true;  // the format holds coordinate records
  // The resolution the writer leaves: 0.0001 gon and millimetres for
  // formats of fixed digits.
  double angleTolerance = 2e-6, lengthTolerance = 2e-6;
};

void near(const std::optional<double>& a, const std::optional<double>& b, double tolerance,
          const std::string& what) {
  ASSERT_EQ(a.has_value(), b.has_value()) << what;
  if (a) {
    EXPECT_NEAR(*a, *b, tolerance) << what;
  }
}

TEST(RawRoundTrip, TheJobComesBackFromEveryFormat) {
  const Trip trips[] = {
      {"rw5", testing::writeRw5, readRw5, true, true, true, true},
      {"nikon", testing::writeNikonRaw, readNikonRaw, true, true, true, false},
      {"sdr33", testing::writeSdr33, readSdr33, true, true, true, true},
      {"gts7", testing::writeGts7, readGts7, false, true, true, true},
      {"geodimeter", testing::writeGeodimeter, readGeodimeter, false, false, false, true},
      {"m5", testing::writeM5, readM5, false, false, false, true},
      {"gts200", testing::writeGts200, readGts200, false, false, false, false, false, 0.00005, 0.0005},
  };
  const RawFile job = testing::sampleJob();
  for (const Trip& trip : trips) {
    SCOPED_TRACE(trip.name);
    const double kAngle = trip.angleTolerance, kLength = trip.lengthTolerance;
    const RawFile back = trip.read(trip.write(job), "job");
    std::vector<const Record*> records;
    for (const Record& r : back.records)
      if (!std::holds_alternative<Note>(r)) records.push_back(&r);
    std::vector<const Record*> sent;
    for (const Record& r : job.records)
      if (trip.coordinateRecords || !std::holds_alternative<CoordinateRecord>(r)) sent.push_back(&r);
    ASSERT_EQ(records.size(), sent.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
      const std::string what = std::string(trip.name) + " record " + std::to_string(i);
      ASSERT_EQ(records[i]->index(), sent[i]->index()) << what;
      if (const auto* s = std::get_if<raw::SetUp>(sent[i])) {
        const auto& b = std::get<raw::SetUp>(*records[i]);
        EXPECT_EQ(b.station, s->station) << what;
        near(b.instrumentHeightM, s->instrumentHeightM, kLength, what);
        if (trip.setUpCoordinates) {
          near(b.northX, s->northX, kLength, what);
          near(b.eastY, s->eastY, kLength, what);
          near(b.heightH, s->heightH, kLength, what);
        }
        if (trip.orientation) near(b.orientationDeg, s->orientationDeg, kAngle, what);
      } else if (const auto* t = std::get_if<Sighting>(sent[i])) {
        const auto& b = std::get<Sighting>(*records[i]);
        EXPECT_EQ(b.point, t->point) << what;
        EXPECT_NEAR(b.horizontalDeg, t->horizontalDeg, kAngle) << what;
        near(b.zenithDeg, t->zenithDeg, kAngle, what);
        near(b.slopeDistanceM, t->slopeDistanceM, kLength, what);
        near(b.targetHeightM, t->targetHeightM, kLength, what);
        EXPECT_EQ(b.code, t->code) << what;
        if (trip.faces) {
          EXPECT_EQ(b.face, t->face) << what;
        }
        if (trip.backsights) {
          EXPECT_EQ(b.backsight, t->backsight) << what;
        }
      } else if (const auto* p = std::get_if<CoordinateRecord>(sent[i])) {
        const auto& b = std::get<CoordinateRecord>(*records[i]);
        EXPECT_EQ(b.point, p->point) << what;
        near(b.northX, p->northX, kLength, what);
        near(b.eastY, p->eastY, kLength, what);
        near(b.heightH, p->heightH, kLength, what);
        EXPECT_EQ(b.code, p->code) << what;
      }
    }
  }
}

}  // namespace
}  // namespace tessarel::raw

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// A survey job made from known ground (raw_survey_job.h) written in every
// raw format, imported and computed by tessarel-batch as a user would run
// it (import, pick the catalog, compute the survey); every point the survey
// computes lies where the ground puts it, to the millimetre. A unit read
// wrongly, a face pair averaged wrongly, a backsight reduced wrongly or a
// free station misplaced shows here as a point out of place.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "formats/point.h"
#include "formats/raw/raw_job_writers.h"
#include "map/results.h"
#include "raw_survey_job.h"
#include "support/temp_dir.h"

namespace tessarel::raw::testing {
namespace {

struct Format {
  const char* name;
  const char* file;
  std::string (*write)(const RawFile&);
  bool freeStation;  // the format records coordinates, so a free station can be one
};

std::string catalogText(const std::map<std::string, Point>& points) {
  std::string text = std::to_string(points.size()) + "\r\n";
  char row[128];
  for (const auto& [name, p] : points) {
    std::snprintf(row, sizeof row, "%s %.3f %.3f %.3f\r\n", name.c_str(), p.x, p.y, p.h);
    text += row;
  }
  return text;
}

TEST(RawSurveyRoundTrip, EveryFormatGivesTheGroundBackToTheMillimetre) {
  const Format formats[] = {
      {"GSI-16 (gon)", "job.gsi", writeGsi16, true},
      {"RW5 (US feet, DDD.MMSS)", "job.rw5", writeRw5, true},
      {"Nikon RAW (gon)", "job.raw", writeNikonRaw, true},
      {"SDR33 (feet, degrees)", "job.sdr", writeSdr33, true},
      {"GTS-7 (DDD.MMSS)", "job.gt7", writeGts7, true},
      {"Geodimeter (gon)", "job.are", writeGeodimeter, true},
      {"M5 (gon)", "job.m5", writeM5, true},
      {"GTS-200 (gon, no coordinates)", "job.gts", writeGts200, false},
  };
  for (const Format& format : formats) {
    SCOPED_TRACE(format.name);
    const SurveyJob job = surveyJob(format.freeStation);
    test::TempWorkDir dir;
    test::spit("ObCat.txt", catalogText(job.catalog));
    test::spit(format.file, format.write(job.raw));
    test::spit("script", std::string("import ") + format.file + "\nset FileNameEdit1 ObCat.txt\nclick Button3\n");
    const std::string command = std::string("'") + TESSAREL_BATCH + "' script > out.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << test::slurp("out.txt");

    std::map<std::string, int> found;
    for (const map::PlacedPoint& p : map::readResults().points) {
      // The free station is a point of the survey's too.
      const bool computed = p.kind == map::PointKind::Surveyed || p.kind == map::PointKind::Station;
      if (!computed || job.surveyed.count(p.name) == 0) continue;
      const Point& expected = job.surveyed.at(p.name);
      ++found[p.name];
      EXPECT_NEAR(p.position.x, expected.x, 0.001) << p.name;
      EXPECT_NEAR(p.position.y, expected.y, 0.001) << p.name;
      EXPECT_NEAR(p.position.h, expected.h, 0.001) << p.name;
    }
    for (const auto& [name, point] : job.surveyed)
      EXPECT_GT(found[name], 0) << name << " not computed\n" << test::slurp("out.txt");
    // The face pair is one point, not two.
    EXPECT_EQ(found["P2"], 1);
  }
}

// The instrument's own coordinates of the measured points of a real ARE
// file, in file order (a "5=" point with readings, then its 37, 38, 39).
std::vector<NamedPoint> instrumentPoints(const std::string& are) {
  std::vector<NamedPoint> points;
  std::string name;
  bool measured = false;
  std::size_t at = 0;
  while (at < are.size()) {
    std::size_t end = are.find('\n', at);
    if (end == std::string::npos) end = are.size();
    std::string line = are.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t equals = line.find('=');
    const std::string label = line.substr(0, equals), value = line.substr(equals + 1);
    if (label == "5" || label == "2") {
      name = label == "5" ? value : "";
      measured = false;
    } else if (label == "7") {
      measured = !name.empty();
      points.push_back({name, {}});
    } else if (measured && label == "37") {
      points.back().point.x = std::stod(value);
    } else if (measured && label == "38") {
      points.back().point.y = std::stod(value);
    } else if (measured && label == "39") {
      points.back().point.h = std::stod(value);
    }
  }
  return points;
}

// The ARE text with every point name longer than the program's 8-byte name
// field replaced by a short one of its own ("L1", "L2"…; the same name the
// same way): only names change, no number.
std::string shortNames(const std::string& are) {
  std::map<std::string, std::string> renamed;
  std::string out;
  std::size_t at = 0;
  while (at < are.size()) {
    std::size_t end = are.find('\n', at);
    end = end == std::string::npos ? are.size() : end + 1;
    std::string line = are.substr(at, end - at);
    at = end;
    if (line.rfind("5=", 0) == 0) {
      const std::size_t stop = line.find_first_of("\r\n");
      const std::string name = line.substr(2, stop - 2);
      if (name.size() > 8) {
        auto [it, added] = renamed.emplace(name, "L" + std::to_string(renamed.size() + 1));
        line = "5=" + it->second + line.substr(stop);
      }
    }
    out += line;
  }
  return out;
}

// A real Geodimeter ARE download (see tests/formats/raw/README.md): three
// set-ups on known stations, each oriented on a reference object, 105
// measured points with the coordinates the instrument computed (its long
// point names shortened to fit the name field). Imported,
// the catalog taken from the file's own coordinates (ObCatImport.txt), and
// computed by the survey, every point comes out where the instrument put it,
// to the millimetre both round to; and the survey's own comparison with the
// instrument finds no point over its tolerance.
TEST(RawSurveyRealFile, TheSurveyReproducesTheInstrumentsCoordinates) {
  const std::string are = shortNames(test::slurp(std::string(TESSAREL_RAW_SAMPLES) + "/geodimeter/bsg_tops.are"));
  ASSERT_FALSE(are.empty());
  const std::vector<NamedPoint> instrument = instrumentPoints(are);
  ASSERT_EQ(instrument.size(), 105u);
  test::TempWorkDir dir;
  test::spit("job.are", are);
  test::spit("script", "import job.are\nset FileNameEdit1 ObCatImport.txt\nclick Button3\nprint Memo3\n");
  const std::string command = std::string("'") + TESSAREL_BATCH + "' script > out.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << test::slurp("out.txt");

  std::vector<NamedPoint> surveyed;
  for (const map::PlacedPoint& p : map::readResults().points)
    if (p.kind == map::PointKind::Surveyed) surveyed.push_back({p.name, p.position});
  ASSERT_EQ(surveyed.size(), instrument.size()) << test::slurp("out.txt");
  for (std::size_t i = 0; i < surveyed.size(); ++i) {
    SCOPED_TRACE(instrument[i].name);
    EXPECT_EQ(surveyed[i].name, instrument[i].name);
    EXPECT_NEAR(surveyed[i].point.x, instrument[i].point.x, 0.001 + 1e-9);
    EXPECT_NEAR(surveyed[i].point.y, instrument[i].point.y, 0.001 + 1e-9);
    EXPECT_NEAR(surveyed[i].point.h, instrument[i].point.h, 0.001 + 1e-9);
  }
  EXPECT_NE(test::slurp("out.txt").find("Сравнено точек: 105, с расхождением более допуска: 0"), std::string::npos)
      << test::slurp("out.txt");
}

}  // namespace
}  // namespace tessarel::raw::testing

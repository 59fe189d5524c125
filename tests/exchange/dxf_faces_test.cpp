// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

// A DXF read as group-code/value pairs, and 3DFACEs added to a drawing GDAL
// wrote (the export of the test example): read back with GDAL, every entity
// GDAL wrote kept, handles unique and below the seed, owners right; drawings
// without the parts needed refused; random and damaged drawings survived.

#include "exchange/dxf_faces.h"

#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogrsf_frmts.h>

#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "base/files.h"
#include "exchange/example_run.h"
#include "exchange/export_request.h"
#include "exchange/gdal_session.h"

namespace tessarel::exchange {
namespace {

using test::ExampleRun;

struct Pair {
  int code;
  std::string value;
  bool operator==(const Pair& o) const { return code == o.code && value == o.value; }
};

std::vector<Pair> pairsOf(const std::string& bytes) {
  const std::optional<std::vector<DxfPair>> pairs = readDxfPairs(bytes);
  EXPECT_TRUE(pairs);
  std::vector<Pair> out;
  if (pairs)
    for (const DxfPair& p : *pairs) out.push_back({p.code, std::string(p.value)});
  return out;
}

// The pairs without the entries (from a code 0 to the next) that `drop` picks.
template <typename Drop>
std::vector<Pair> without(const std::vector<Pair>& pairs, Drop drop) {
  std::vector<Pair> kept;
  for (std::size_t i = 0; i < pairs.size();) {
    std::size_t next = i + 1;
    while (next < pairs.size() && pairs[next].code != 0) ++next;
    const std::vector<Pair> entry(pairs.begin() + static_cast<long>(i), pairs.begin() + static_cast<long>(next));
    if (pairs[i].code != 0 || !drop(entry)) kept.insert(kept.end(), entry.begin(), entry.end());
    i = next;
  }
  return kept;
}

std::string valueOf(const std::vector<Pair>& entry, int code) {
  for (const Pair& p : entry)
    if (p.code == code) return p.value;
  return {};
}

bool isTinEntry(const std::vector<Pair>& e) {
  return e[0].value == "3DFACE" || (e[0].value == "LAYER" && valueOf(e, 2) == "TIN");
}

// The test example's results as GDAL's DXF writer writes them, in the
// run's folder as gdal.dxf.
std::string gdalDrawing(ExampleRun& run) {
  ExportRequest r;
  r.format = ExportFormat::Dxf;
  r.path = "gdal.dxf";
  run.computeAll();
  run.session.command([&] { run.w.exportResults(r); });
  return files::readAll("gdal.dxf");
}

const std::vector<DxfFace> kFaces = {
    {{{2325500.123, 593500.456, 215.789}, {2325510.0, 593500.0, 216.5}, {2325505.5, 593508.25, -0.001}}},
    {{{2325510.0, 593500.0, 216.5}, {2325515.0, 593509.0, 217.0}, {2325505.5, 593508.25, -0.001}}},
};

TEST(DxfFaces, PairsAreReadAsCodeAndValueLines) {
  struct Case {
    const char* bytes;
    int pairs;  // -1: refused
    const char* lastValue;
  };
  const Case cases[] = {
      {"", 0, ""},
      {"  0\nSECTION\n  2\nHEADER\n", 2, "HEADER"},
      {"  0\r\nSECTION\r\n  2\r\n\r\n", 2, ""},  // CR LF, an empty value
      {" 10 \n1.5", 1, "1.5"},                   // spaces around the code, no last line end
      {"1071\n0\n", 1, "0"},
      {"1072\nA\n", -1, ""},
      {"-1\nA\n", -1, ""},
      {"x\nA\n", -1, ""},
      {"\nA\n", -1, ""},
      {"  0\n", -1, ""},        // a code without its value
      {"  0\nA\rB\n", -1, ""},  // a lone CR
      {"10000\nA\n", -1, ""},
  };
  for (const Case& c : cases) {
    const std::optional<std::vector<DxfPair>> pairs = readDxfPairs(c.bytes);
    ASSERT_EQ(pairs ? static_cast<int>(pairs->size()) : -1, c.pairs) << c.bytes;
    if (c.pairs > 0) {
      EXPECT_EQ(pairs->back().value, c.lastValue) << c.bytes;
    }
  }
}

TEST(DxfFaces, FacesJoinGdalsDrawingWithEverythingElseKept) {
  ExampleRun run;
  const std::string before = gdalDrawing(run);
  const std::optional<std::string> after = addDxfFaces(before, "TIN", kFaces, "scratch.dxf");
  ASSERT_TRUE(after);
  const std::vector<Pair> in = pairsOf(before), out = pairsOf(*after);

  // Without the layer entry and the faces, only the seed differs.
  std::vector<Pair> rest = without(out, isTinEntry);
  ASSERT_EQ(rest.size(), in.size());
  std::size_t differ = 0;
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (rest[i] == in[i]) continue;
    ++differ;
    EXPECT_TRUE(i > 0 && in[i - 1] == (Pair{9, "$HANDSEED"})) << i;
  }
  EXPECT_EQ(differ, 1u);

  // Handles unique and below the seed; owners the LAYER table and the model space.
  std::set<unsigned long> handles;
  unsigned long seed = 0;
  std::string layerTable, modelSpace;
  int layers = 0, faces = 0;
  for (std::size_t i = 0; i + 1 < out.size(); ++i) {
    if (out[i] == Pair{9, "$HANDSEED"}) {
      seed = std::stoul(out[++i].value, nullptr, 16);
    } else if (out[i].code == 5 || out[i].code == 105) {
      EXPECT_TRUE(handles.insert(std::stoul(out[i].value, nullptr, 16)).second) << out[i].value;
    }
    if (out[i] == Pair{0, "TABLE"} && out[i + 1] == Pair{2, "LAYER"}) layerTable = out[i + 2].value;
    if (out[i] == Pair{0, "BLOCK_RECORD"} && out[i + 5].value == "*Model_Space") modelSpace = out[i + 1].value;
  }
  ASSERT_FALSE(handles.empty());
  EXPECT_GT(seed, *handles.rbegin());
  without(out, [&](const std::vector<Pair>& e) {
    if (!isTinEntry(e)) return false;
    const bool face = e[0].value == "3DFACE";
    (face ? faces : layers)++;
    EXPECT_EQ(valueOf(e, 330), face ? modelSpace : layerTable);
    EXPECT_EQ(valueOf(e, 8), face ? "TIN" : "");
    return true;
  });
  EXPECT_EQ(layers, 1);
  EXPECT_EQ(faces, 2);

  // GDAL reads the faces as 3D triangles, and every other entity as before.
  files::writeAll("faces.dxf", *after);
  registerGdal();
  auto read = [](const char* path) {
    std::vector<std::string> other;
    std::vector<std::unique_ptr<OGRGeometry>> tin;
    std::unique_ptr<GDALDataset> d(GDALDataset::Open(path, GDAL_OF_VECTOR | GDAL_OF_READONLY));
    EXPECT_TRUE(d);
    if (!d) return std::make_pair(other, std::move(tin));
    for (auto& f : *d->GetLayer(0)) {
      if (std::string(f->GetFieldAsString("Layer")) == "TIN") {
        tin.emplace_back(f->GetGeometryRef()->clone());
      } else {
        other.push_back(std::string(f->GetFieldAsString("Layer")) + " " + f->GetFieldAsString("EntityHandle") +
                        " " + f->GetFieldAsString("Text") + " " + f->GetGeometryRef()->exportToWkt());
      }
    }
    return std::make_pair(other, std::move(tin));
  };
  const auto [otherBefore, noTin] = read("gdal.dxf");
  const auto [otherAfter, tin] = read("faces.dxf");
  EXPECT_TRUE(noTin.empty());
  EXPECT_EQ(otherAfter, otherBefore);
  ASSERT_EQ(tin.size(), kFaces.size());
  for (std::size_t k = 0; k < tin.size(); ++k) {
    ASSERT_EQ(wkbFlatten(tin[k]->getGeometryType()), wkbPolygon);
    const OGRLinearRing* ring = tin[k]->toPolygon()->getExteriorRing();
    ASSERT_EQ(ring->getNumPoints(), 4);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(ring->getX(i), kFaces[k][static_cast<std::size_t>(i)].east, 1e-9);
      EXPECT_NEAR(ring->getY(i), kFaces[k][static_cast<std::size_t>(i)].north, 1e-9);
      EXPECT_NEAR(ring->getZ(i), kFaces[k][static_cast<std::size_t>(i)].height, 1e-9);
    }
  }

  // A drawing that has the layer gets no second one; handles go on above.
  const std::optional<std::string> again = addDxfFaces(*after, "tin", kFaces, "scratch.dxf");
  ASSERT_TRUE(again);
  int layerEntries = 0, faceEntries = 0;
  std::set<std::string> seen;
  without(pairsOf(*again), [&](const std::vector<Pair>& e) {
    layerEntries += e[0].value == "LAYER" && (valueOf(e, 2) == "TIN" || valueOf(e, 2) == "tin");
    faceEntries += e[0].value == "3DFACE";
    const std::string handle = valueOf(e, 5);
    EXPECT_TRUE(handle.empty() || seen.insert(handle).second) << handle;
    return false;
  });
  EXPECT_EQ(layerEntries, 1);
  EXPECT_EQ(faceEntries, 4);
}

// A drawing without a part the faces need, or with a pair or handle that
// cannot be read, is refused.
TEST(DxfFaces, DrawingsWithoutTheNeededPartsAreRefused) {
  ExampleRun run;
  const std::string drawing = gdalDrawing(run);
  const std::vector<Pair> pairs = pairsOf(drawing);
  struct Case {
    Pair from, to;
  };
  const Case cases[] = {
      {{9, "$HANDSEED"}, {9, "$HANDSEEX"}},
      {{2, "ENTITIES"}, {2, "ENTITIEX"}},
      {{2, "*Model_Space"}, {2, "*Model_Spacex"}},
      {{2, "LAYER"}, {2, "LAYERX"}},
      {{5, "1F"}, {5, "1G"}},
  };
  for (const Case& c : cases) {
    std::string bytes;
    bool changed = false;
    for (const Pair& p : pairs) {
      const bool hit = !changed && p == c.from;
      changed = changed || hit;
      bytes += std::to_string(p.code) + "\n" + (hit ? c.to.value : p.value) + "\n";
    }
    ASSERT_TRUE(changed) << c.from.value;
    EXPECT_FALSE(addDxfFaces(bytes, "TIN", kFaces, "scratch.dxf")) << c.to.value;
  }
  EXPECT_FALSE(addDxfFaces(drawing.substr(0, drawing.size() - 4), "TIN", kFaces, "scratch.dxf"));  // cut short
  EXPECT_TRUE(addDxfFaces(drawing, "TIN", kFaces, "scratch.dxf"));
}

// Random bytes, and GDAL's drawing with pairs dropped, repeated or changed:
// nothing read out of bounds (the sanitizer build), the pairs tile what they
// read, and a drawing the faces were added to reads back with them.
TEST(DxfFaces, RandomAndDamagedDrawingsAreSurvived) {
  std::mt19937 random(20260103);
  const std::string alphabet = "0125 \n\r\nAF$";
  for (int round = 0; round < 2000; ++round) {
    std::string bytes(random() % 64, ' ');
    for (char& c : bytes) c = alphabet[random() % alphabet.size()];
    const std::optional<std::vector<DxfPair>> pairs = readDxfPairs(bytes);
    if (!pairs) continue;
    std::size_t at = 0;
    for (const DxfPair& p : *pairs) {
      EXPECT_EQ(p.begin, at);
      at = p.end;
    }
    EXPECT_EQ(at, bytes.size()) << bytes;
  }

  ExampleRun run;
  const std::vector<Pair> pairs = pairsOf(gdalDrawing(run));
  const std::string values[] = {"", "0", "FFFFFFFFFFFFFFFF", "7FFFFFFF", "ENDSEC", "SECTION", "ENTITIES", "zz"};
  int added = 0;
  for (int round = 0; round < 150; ++round) {
    std::vector<Pair> damaged = pairs;
    for (int k = 0; k < 3; ++k) {
      const std::size_t at = random() % damaged.size();
      switch (random() % 3) {
        case 0:
          damaged.erase(damaged.begin() + static_cast<long>(at));
          break;
        case 1:
          damaged.insert(damaged.begin() + static_cast<long>(at), damaged[at]);
          break;
        default:
          damaged[at].value = values[random() % std::size(values)];
      }
    }
    std::string bytes;
    for (const Pair& p : damaged) bytes += std::to_string(p.code) + "\n" + p.value + "\n";
    const std::optional<std::string> out = addDxfFaces(bytes, "TIN", kFaces, "scratch.dxf");
    if (!out) continue;
    int faces = 0;
    for (const Pair& p : pairsOf(*out)) faces += p == Pair{0, "3DFACE"};
    int facesBefore = 0;
    for (const Pair& p : damaged) facesBefore += p == Pair{0, "3DFACE"};
    EXPECT_EQ(faces, facesBefore + 2);
    ++added;
  }
  EXPECT_GT(added, 0);  // damage that leaves the parts needed is taken
}

}  // namespace
}  // namespace tessarel::exchange

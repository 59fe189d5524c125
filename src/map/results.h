// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// What the computations produced, read back from the working files of the
// working directory, for everything that shows or exports the results (the
// CAD/GIS export, the plan). Nothing here computes a coordinate: every value
// is the one printed in the lists (3 decimals), so the export, the plan and
// the delivered lists never disagree.
//
// Sources:
//   ob.cat             control points (the normalised catalog working copy)
//   Tah_Leica405.dat   the survey's stations, their orientation points and the
//                      order of the rows (which station sighted which point)
//   Taheo              the surveyed points, in the order of the rows
//   Oluz_Leica405.dat  the resection tasks (mark and reflector of each)
//   Oluz               the resected stations, in the order of the tasks
// A missing file contributes nothing. A survey that stopped early has fewer
// records than rows: only the rows it computed get a point.

#include <cstddef>
#include <string>
#include <vector>

#include "formats/point.h"

namespace tessarel::map {

enum class PointKind {
  Control,    // a catalog point
  Station,    // a station of the survey (position from the catalog or computed earlier)
  Surveyed,   // a point computed by the survey (a record of Taheo)
  Resected,   // a station computed by a resection (a record of Oluz)
};

struct PlacedPoint {
  std::string name;   // the name as written in its file, blanks of the name field removed
  Point position;     // X north, Y east, H, in metres, as printed (3 decimals)
  PointKind kind = PointKind::Control;
  // Surveyed: the station that sighted it. Station: its orientation point.
  // Resected: the mark of its task. Control: empty.
  std::string reference;
  std::string sourceFile;  // the working file it was read from ("Taheo", "ob.cat", ...)
  std::size_t sourceLine = 0;  // 1-based line of that file; for a surveyed point the line of its
                               // row in Tah_Leica405.dat
};

enum class LineKind {
  Orientation,  // station -> its orientation point
  Sight,        // station -> a point it sighted
  Triangle,     // one side of a resection triangle (mark, reflector, station)
};

// A straight line between two points of Results::points (indexes).
struct PlanLine {
  std::size_t from = 0;
  std::size_t to = 0;
  LineKind kind = LineKind::Sight;
};

struct Results {
  std::vector<PlacedPoint> points;
  std::vector<PlanLine> lines;
  // One entry per resection task that was computed: indexes of the mark,
  // the reflector and the resected station in `points`.
  struct Triangle {
    std::size_t mark = 0, reflector = 0, station = 0;
  };
  std::vector<Triangle> triangles;
  // One entry per free station the survey computed: the station and the
  // known points its adjustment used, one a point, in the order of the
  // block's rows (indexes in `points`). The placeholder record of Taheo is
  // no point of the results and is not among them.
  struct FreeStation {
    std::size_t station = 0;
    std::vector<std::size_t> known;
  };
  std::vector<FreeStation> freeStations;

  bool empty() const { return points.empty(); }
};

// Reads the working files of the current directory (see above). A file that
// exists but does not read is a CommandError naming it.
Results readResults();

}  // namespace tessarel::map

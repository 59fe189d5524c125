// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Looking points up by name, as a scan of the files from the top would: names
// are compared as name fields of up to 8 bytes, padding and letter case
// included, and the first point of a name wins.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "formats/catalog_reader.h"
#include "formats/point.h"

namespace tessarel {

class PointIndex {
 public:
  // A point and the tag its caller gave it (e.g. its place in a list of the
  // caller's own).
  struct Entry {
    std::string name;
    Point point;
    std::size_t tag = 0;
  };

  // Adds a point; a later point of a name already present is never found.
  void add(const std::string& nameField, const Point& point, std::size_t tag = 0);
  // The point's entry, or nullptr; valid until the next add.
  const Entry* entry(const std::string& nameField) const;
  // The point, or nullptr; valid until the next add.
  const Point* find(const std::string& nameField) const {
    const Entry* e = entry(nameField);
    return e ? &e->point : nullptr;
  }
  std::size_t size() const { return entries_.size(); }
  // Asks the processor to bring the entry a lookup of the name would read
  // into its cache, so that a lookup made a while later does not wait for
  // it. Changes nothing a lookup gives.
  void prefetch(const std::string& nameField) const;
  // Room for `count` points without growing.
  void reserve(std::size_t count);

 private:
  // Open addressing over the entries: a slot holds an entry's index plus
  // one (0 when free) and a fingerprint of its name (the hash's high 32
  // bits), eight bytes in all, so that the table of a catalog of 50 000
  // points (1 MiB) stays in a core's cache where slots holding the name's
  // bytes (16 bytes each) would not; a lookup then reads a slot, and only a
  // slot whose fingerprint matches sends it to the entry, which a found
  // point is read from in any case. One allocation per growth, none per
  // point.
  struct Slot {
    std::uint32_t index = 0;
    std::uint32_t fingerprint = 0;
  };
  std::size_t slotOf(const std::string& nameField, std::uint64_t hash) const;
  void rehash(std::size_t slots);
  std::vector<Entry> entries_;
  std::vector<Slot> slots_;
};

// The known points of the catalog working copy (see readCatalog). A record
// that does not read ends the points there; its read error is raised by
// every lookup that does not find its name before it, just as a scan from
// the top would meet it.
class CatalogPoints {
 public:
  // Reads the whole file (FileError when it cannot be opened).
  static CatalogPoints read(const std::string& fileName);
  // The points of a catalog already read.
  static CatalogPoints from(CatalogFile file);

  // The first point of that name, or nullptr; ReadError when the name is not
  // found before an unreadable record.
  const Point* find(const std::string& nameField) const {
    const PointIndex::Entry* e = entry(nameField);
    return e ? &e->point : nullptr;
  }
  // The same, with the point's place among the catalog's points (0 for the
  // first record) as its tag.
  const PointIndex::Entry* entry(const std::string& nameField) const;
  // See PointIndex::prefetch.
  void prefetch(const std::string& nameField) const { points_.prefetch(nameField); }

  std::size_t size() const { return points_.size(); }

 private:
  PointIndex points_;
  std::optional<ReadError> error_;
};

}  // namespace tessarel

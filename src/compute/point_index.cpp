// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "compute/point_index.h"

#include <cstdint>

namespace tessarel {
namespace {

// FNV-1a over the bytes of a name field, its high bits folded down: the
// slot is taken from the low bits, and FNV's multiply carries a byte's
// differences only upwards, so names that differ in one letter's high bits
// alone would otherwise share their low bits and crowd into one run.
std::uint64_t hashOf(const std::string& name) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return h ^ (h >> 29) ^ (h >> 47);
}

std::uint32_t fingerprintOf(std::uint64_t hash) { return static_cast<std::uint32_t>(hash >> 32); }

}  // namespace

// A slot's fingerprint tells most other names apart without reading their
// entry; a matching one is confirmed by comparing the names themselves.
std::size_t PointIndex::slotOf(const std::string& nameField, std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  const std::uint32_t fingerprint = fingerprintOf(hash);
  for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
    const Slot& s = slots_[slot];
    if (s.index == 0) return slot;
    if (s.fingerprint == fingerprint && entries_[s.index - 1].name == nameField) return slot;
  }
}

void PointIndex::rehash(std::size_t slots) {
  slots_.assign(slots, Slot{});
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const std::uint64_t hash = hashOf(entries_[i].name);
    slots_[slotOf(entries_[i].name, hash)] = {static_cast<std::uint32_t>(i + 1), fingerprintOf(hash)};
  }
}

void PointIndex::reserve(std::size_t count) {
  entries_.reserve(count);
  std::size_t slots = 16;
  while (slots < 2 * count) slots *= 2;
  if (slots > slots_.size()) rehash(slots);
}

void PointIndex::add(const std::string& nameField, const Point& point, std::size_t tag) {
  if (2 * (entries_.size() + 1) > slots_.size()) rehash(slots_.empty() ? 16 : 2 * slots_.size());
  const std::uint64_t hash = hashOf(nameField);
  Slot& slot = slots_[slotOf(nameField, hash)];
  if (slot.index != 0) return;  // the first point of the name stays
  entries_.push_back({nameField, point, tag});
  slot = {static_cast<std::uint32_t>(entries_.size()), fingerprintOf(hash)};
}

const PointIndex::Entry* PointIndex::entry(const std::string& nameField) const {
  if (slots_.empty()) return nullptr;
  const std::uint32_t index = slots_[slotOf(nameField, hashOf(nameField))].index;
  return index == 0 ? nullptr : &entries_[index - 1];
}

void PointIndex::prefetch(const std::string& nameField) const {
  if (slots_.empty()) return;
  const std::uint64_t hash = hashOf(nameField);
  const Slot& s = slots_[hash & (slots_.size() - 1)];
  if (s.index == 0 || s.fingerprint != fingerprintOf(hash)) return;
  const Entry* e = &entries_[s.index - 1];
  __builtin_prefetch(e);
  __builtin_prefetch(reinterpret_cast<const char*>(e + 1) - 1);
}

CatalogPoints CatalogPoints::read(const std::string& fileName) { return from(readCatalog(fileName)); }

CatalogPoints CatalogPoints::from(CatalogFile file) {
  CatalogPoints catalog;
  catalog.points_.reserve(file.points.size());
  for (std::size_t i = 0; i < file.points.size(); ++i)
    catalog.points_.add(file.points[i].name, file.points[i].point, i);
  catalog.error_ = std::move(file.unreadable);
  return catalog;
}

const PointIndex::Entry* CatalogPoints::entry(const std::string& nameField) const {
  if (const PointIndex::Entry* e = points_.entry(nameField)) return e;
  if (error_) throw *error_;
  return nullptr;
}

}  // namespace tessarel

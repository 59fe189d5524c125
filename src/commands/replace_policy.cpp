// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "commands/replace_policy.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

#include "base/errors.h"
#include "base/files.h"
#include "base/messages.h"
#include "base/ui.h"
#include "base/working_files.h"

namespace tessarel {

namespace fs = std::filesystem;

bool agreeToReplace(Ui& ui, std::string_view caption, const std::vector<std::string>& targets) {
  std::vector<std::string> existing;
  for (const std::string& target : targets) {
    working::refuseAsUserFile(target);
    std::error_code error;
    // status() follows a link: a link to the user's catalog is judged by
    // what it points to, and what it points to is what would be replaced.
    const fs::file_status linked = fs::status(target, error);
    const fs::file_status own = fs::symlink_status(target, error);
    if (!fs::exists(own)) continue;
    if (!fs::is_regular_file(linked) || fs::is_symlink(own)) throw CommandError(msg::targetNotAFile(target));
    existing.push_back(target);
  }
  return existing.empty() || ui.question(std::string(caption), msg::replaceQuestion(existing));
}

namespace {

// ".tessarel-<name>-<six random letters>.<ending>" beside the target.
std::string stagedNameFor(const std::string& target) {
  const fs::path path(target);
  static std::mt19937 random(std::random_device{}());
  std::string tag;
  for (int i = 0; i < 6; ++i) tag += static_cast<char>('a' + random() % 26);
  // Cut the stem so that the name fits where the target's own name fits
  // (255 bytes on the usual file systems).
  const std::string ending = path.extension().string();
  std::string stem = path.stem().string();
  const std::size_t room = 255 - std::min<std::size_t>(255, 10 + 1 + tag.size() + ending.size());
  if (stem.size() > room) stem.resize(room);
  const std::string name = ".tessarel-" + stem + "-" + tag + ending;
  return (path.parent_path() / name).string();
}

}  // namespace

StagedTarget::StagedTarget(std::string target) : target_(std::move(target)), staged_(stagedNameFor(target_)) {}

StagedTarget::~StagedTarget() {
  if (!committed_) std::remove(staged_.c_str());
}

void StagedTarget::commit() {
  if (std::rename(staged_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    std::remove(staged_.c_str());
    throw FileError(msg::cannotWrite(target_, files::reasonOf(error)));
  }
  committed_ = true;
}

}  // namespace tessarel

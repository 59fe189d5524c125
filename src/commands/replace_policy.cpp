// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "commands/replace_policy.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "base/errors.h"
#include "base/files.h"
#include "base/messages.h"
#include "base/staging.h"
#include "base/ui.h"
#include "base/working_files.h"
#include "base/working_lock.h"
#include "commands/main_commands.h"

namespace tessarel {

namespace fs = std::filesystem;

namespace {

// True when the two names lead to the same file, or would (neither exists
// yet, and they name the same place).
bool sameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  if (fs::equivalent(a, b, error)) return true;
  return fs::weakly_canonical(fs::absolute(a, error), error) == fs::weakly_canonical(fs::absolute(b, error), error);
}

// The longest file name the target's folder takes, in bytes.
std::size_t longestNameIn(const fs::path& folder) {
  const long most = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  return most > 0 ? static_cast<std::size_t>(most) : staging::kLongestName;
}

void refuseAsTarget(const std::string& target, const std::vector<PickedInput>& picked) {
  const std::string name = fs::path(target).filename().string();
  // Refused here in words, not later by the system: a name the file system
  // cannot hold fails every call on it.
  const std::size_t longest = longestNameIn(fs::path(target).parent_path());
  if (name.size() > longest) throw CommandError(msg::targetNameTooLong(target, longest));
  working::refuseAsUserFile(target);
  if (name == WorkingDirectoryLock::kFileName || staging::isStagingName(name))
    throw CommandError(msg::targetIsProgramFile(target));
  for (const PickedInput& input : picked)
    if (sameFile(target, input.path)) throw CommandError(msg::targetIsPickedInput(target, input.what));
}

}  // namespace

std::vector<PickedInput> pickedInputs(const MainCommands& window) {
  std::vector<PickedInput> picked;
  for (const auto& [picker, what] : {std::pair{&window.FileNameEdit1, msg::kPickedCatalog},
                                     std::pair{&window.FileNameEdit2, msg::kPickedFieldFile},
                                     std::pair{&window.FileNameEdit3, msg::kPickedTaskFile}})
    if (!picker->text.empty()) picked.push_back({picker->text, what});
  return picked;
}

bool agreeToReplace(Ui& ui, std::string_view caption, const std::vector<std::string>& targets,
                    const std::vector<PickedInput>& picked) {
  std::vector<std::string> existing;
  for (const std::string& target : targets) {
    refuseAsTarget(target, picked);
    std::error_code error;
    if (target.size() >= PATH_MAX) throw CommandError(msg::targetNameTooLong(target, staging::kLongestName));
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

StagedTarget::StagedTarget(std::string target) : target_(std::move(target)) {
  staging::removeLeftoversOf(target_);
  staged_ = staging::stagingPathFor(target_, fs::path(target_).extension().string());
  fd_ = ::open(staged_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd_ < 0) throw FileError(msg::cannotWrite(target_, files::reasonOf(errno)));
  ::flock(fd_, LOCK_EX | LOCK_NB);
}

StagedTarget::~StagedTarget() {
  if (!committed_) std::remove(staged_.c_str());
  if (fd_ >= 0) ::close(fd_);
}

void StagedTarget::write(std::string_view bytes) {
  const auto fail = [&](int error) { throw FileError(msg::cannotWrite(target_, files::reasonOf(error))); };
  if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0) fail(errno);
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail(n < 0 ? errno : ENOSPC);
    done += static_cast<std::size_t>(n);
  }
  // A file system that takes the bytes into its cache may refuse them only
  // when they go to the disk.
  if (::fsync(fd_) != 0 && errno != EINVAL) fail(errno);
}

void StagedTarget::commit() {
  if (const char* killAt = std::getenv("TESSAREL_KILL_AT_SWAP"); killAt && std::string_view(killAt) == "0")
    std::raise(SIGKILL);
  try {
    staging::requireRoomLeft(staged_, target_);
  } catch (const FileError&) {
    std::remove(staged_.c_str());
    committed_ = true;
    throw;
  }
  if (std::rename(staged_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    std::remove(staged_.c_str());
    throw FileError(msg::cannotWrite(target_, files::reasonOf(error)));
  }
  committed_ = true;
}

}  // namespace tessarel

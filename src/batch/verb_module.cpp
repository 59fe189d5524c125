// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#include "batch/verb_module.h"

#include <dlfcn.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>

#include "base/errors.h"
#include "base/files.h"
#include "batch/verb_module_messages.h"

namespace tessarel::batch {
namespace {

// The module folder beside the running program: the build tree and an
// installed package lay it out alike (bin/ and <libdir>/tessarel-batch/).
// Nothing when the program's own path is not known: a folder relative to
// the working directory would load code from the user's folder.
std::optional<std::filesystem::path> moduleFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !program.is_absolute()) return std::nullopt;
  return program.parent_path() / TESSAREL_MODULE_FOLDER;
}

}  // namespace

const void* moduleEntry(const std::string& name) {
  static std::map<std::string, const void*> loaded;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  const std::optional<std::filesystem::path> folder = moduleFolder();
  if (!folder) throw CommandError(msg::moduleNotLoaded(name, files::reasonOf(ENOENT)));
  const std::filesystem::path path = (*folder / name).lexically_normal();
  std::error_code error;
  if (!std::filesystem::exists(path, error))
    throw CommandError(msg::moduleNotLoaded(path.string(), files::reasonOf(ENOENT)));
  // Every symbol bound now: a module that does not fit the program is
  // refused here, with the loader's reason, not amid its work.
  void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) throw CommandError(msg::moduleNotLoaded(path.string(), ::dlerror()));
  const auto entry = reinterpret_cast<ModuleEntry>(::dlsym(handle, "tessarel_module_entry"));
  if (!entry) throw CommandError(msg::moduleNotLoaded(path.string(), ::dlerror()));
  return loaded[name] = entry();
}

}  // namespace tessarel::batch

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Parts of the runner kept in modules of their own and loaded when a script
// first needs them: the export and the points in (GDAL, PROJ, libxml2 and
// the hundred libraries they bring) and the plan's sheet writer (Qt's
// painter). A script that only computes never loads them, so the runner
// starts as light as the computations are.
//
// A module is a file of the runner's module folder
// (<program's folder>/TESSAREL_MODULE_FOLDER) defining the C function
// `tessarel_module_entry`, which returns what the module provides (a table
// of functions, its type declared by the module's header). The module's own
// references to the program's code are resolved against the runner itself,
// which exports its symbols for them.

#include <string>
#include <vector>

namespace tessarel {
class Session;
}

namespace tessarel::batch {

// What `tessarel_module_entry` of the module file `name` returns; the module
// is loaded once, on the first call, and stays loaded. Throws CommandError
// naming the file when it is missing or cannot be loaded.
const void* moduleEntry(const std::string& name);

// The module's entry function, as each module defines it.
using ModuleEntry = const void* (*)();

// A verb's work, as the runner calls it.
using VerbRun = void (*)(Session& session, const std::vector<std::string>& arguments);

}  // namespace tessarel::batch

// Defined by each module.
extern "C" const void* tessarel_module_entry();

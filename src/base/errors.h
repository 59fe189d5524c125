// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// Errors that end the running command. Their text is shown to the user as it
// stands, in one place (the command dispatch); the program then goes on.

#include <stdexcept>
#include <string>

namespace tessarel {

// Base of every error a command may end with.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A file could not be opened, created, written, copied or deleted; the text names the file.
class FileError : public CommandError {
 public:
  using CommandError::CommandError;
};

// A token that is not a number, or a row of the wrong shape; the text names the
// token or row, the file and the line.
class ReadError : public CommandError {
 public:
  using CommandError::CommandError;
};

// A text typed into an entry field that does not convert to a number.
class ConversionError : public CommandError {
 public:
  using CommandError::CommandError;
};

}  // namespace tessarel

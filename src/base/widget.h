// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// One control of a window as the commands see it: a plain value that the
// front ends render. Panes hold lines of bytes; fields and pickers hold text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/line_block.h"

namespace tessarel {

// Left, top, width, height in pixels of the window's client area. A label's
// width and height are 0: it takes the size of its caption.
struct Place {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const Place&, const Place&) = default;
};

enum class Kind {
  Pane,             // multi-line read-only text pane
  Edit,             // single-line edit field
  MaskEdit,         // edit field for six digits as "dd-dd-dd"
  FilePicker,       // edit field plus a browse button that opens a file dialog
  DirectoryPicker,  // edit field plus a browse button that opens a folder dialog
  Button,
  BitBtn,  // a button with a picture beside its caption
  Label,
};

// How a control is drawn, beyond its kind.
enum class Look {
  Plain,
  FixedPitch,      // Lucida Console 11 px (panes)
  SectionTitle,    // Times New Roman bold 13 px
  DeliveryButton,  // Times New Roman bold 12 px
  SmallFixed,      // black Lucida Console 9 px
  OpaqueHeader,    // fixed pitch on the scroll-bar colour, opaque
  ExitPicture,     // the exit picture beside the caption
  OkButton,        // the toolkit's standard OK button; Enter presses it
};

struct Widget {
  std::string name;    // "Memo1", "Edit14", "FileNameEdit2"
  std::string window;  // "" for the main window, "fGuide" for the guide window
  Kind kind = Kind::Label;
  Place place;
  std::string caption;             // buttons and labels
  std::string text;                // edit fields, masked edit, pickers
  LineBlock lines;                 // panes: lines of bytes
  std::size_t maxLength = 0;       // edit fields: characters, 0 = no limit
  bool rightAligned = false;       // edit fields
  bool wrap = true;                // panes: wrap long lines on screen
  bool enabled = true;
  bool visible = true;
  Look look = Look::Plain;
  std::uint64_t revision = 0;  // panes: grows with every change of the lines

  // "Memo1" in the main window, "fGuide.Memo1" in the guide window.
  std::string qualifiedName() const { return window.empty() ? name : window + "." + name; }

  // Pane operations.
  void clear();
  void add(std::string_view line);
  void setLines(LineBlock newLines);
  // Replaces the lines by those of a file; on a failed load the lines stay.
  void load(const std::string& file);
  // Writes every line followed by CR LF, creating or replacing the file.
  void save(const std::string& file) const;

  // Sets the text of a field as typing would leave it: cut to the maximum
  // length, brought into the mask's form. Fires no change handler.
  void setText(std::string newText);
};

// The control of that name among a window's controls, or nullptr. The one
// lookup of both windows.
Widget* findWidget(const std::vector<Widget*>& controls, std::string_view name);

// The text a "00-00-00" mask makes of what is typed: digits fill the six
// places in order, dashes stand in columns 3 and 6, an empty place shows '_'.
std::string applyDigitMask(const std::string& typed);

// Cuts UTF-8 text to at most `count` characters.
std::string cutToCharacters(const std::string& text, std::size_t count);

}  // namespace tessarel

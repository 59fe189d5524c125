// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Tessarel_Rezona developers

#pragma once
// The widgets of one window over its controls in the window model. A user's
// click or edit goes to the session, which runs the command; the window then
// renders the model again. Nothing else happens here: no command logic, no
// file access, no rules about what is enabled.

#include <QObject>
#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/widget.h"

class QWidget;

namespace tessarel {
class Session;
}

namespace tessarel::qt {

class ControlViews : public QObject {
  Q_OBJECT

 public:
  // Creates one widget per control, in the given order, inside `window`:
  // later widgets are drawn over earlier ones, plain labels beneath all
  // others.
  ControlViews(Session& session, const std::vector<Widget*>& controls, QWidget& window);

  // Brings every widget in line with its control: text, lines (when the
  // pane's revision changed), enabled, visible, place.
  void render();

  // The widget of the control of that name, or nullptr.
  QWidget* widget(std::string_view name) const;
  // The widget that takes the keyboard focus for the control, or nullptr.
  QWidget* focusTarget(const Widget& control) const;

 signals:
  // A command started from this window has run to its end.
  void commandRan();

 private:
  struct View {
    Widget* control;
    QWidget* widget;
    // What the pane widget shows: the revision, and the line count and a
    // digest of those lines, to tell an appended tail from a new text.
    std::optional<std::uint64_t> revision;
    std::size_t lineCount = 0;
    std::uint64_t digest = 0;
  };

  void connectEvents(View& view);
  void click(Widget& control);
  void type(Widget& control, const QString& text);
  static void renderView(View& view);
  // Lays every column-header label out over the columns under it.
  void layOutHeaders();
  static void renderPane(View& view);

  Session& session_;
  std::vector<View> views_;
};

}  // namespace tessarel::qt

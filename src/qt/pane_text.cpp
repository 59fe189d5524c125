#include "qt/pane_text.h"

#include <QByteArray>

namespace tessarel::qt {

QString paneText(const Control& pane) {
  qsizetype total = 0;
  for (const std::string& line : pane.lines) total += static_cast<qsizetype>(line.size()) + 1;
  QByteArray bytes;
  bytes.reserve(total);
  bool first = true;
  for (const std::string& line : pane.lines) {
    if (!first) bytes.append('\n');
    first = false;
    bytes.append(line.data(), static_cast<qsizetype>(line.size()));
  }
  // One conversion of the whole text: far cheaper than one per line.
  return QString::fromUtf8(bytes);
}

}  // namespace tessarel::qt

#include "qt/pane_text.h"

#include <QStringDecoder>

namespace tessarel::qt {

QString paneText(const Control& pane) {
  // UTF-8 never takes more characters than bytes: one buffer of that size
  // is enough for all lines and their line breaks, decoded in one pass.
  qsizetype bytes = 0;
  for (const std::string& line : pane.lines) bytes += static_cast<qsizetype>(line.size()) + 1;
  QString text(bytes, Qt::Uninitialized);
  // Stateless: a sequence cut at the end of a line is replaced there, not
  // joined with the bytes of the next line.
  QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QChar* out = text.data();
  bool first = true;
  for (const std::string& line : pane.lines) {
    if (!first) *out++ = u'\n';
    first = false;
    out = decoder.appendToBuffer(out, QByteArrayView(line.data(), static_cast<qsizetype>(line.size())));
  }
  text.truncate(out - text.data());
  return text;
}

}  // namespace tessarel::qt

#pragma once
// The model's texts are UTF-8; the widgets' are QString.

#include <QString>
#include <string_view>

namespace tessarel::qt {

inline QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tessarel::qt

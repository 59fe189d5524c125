#include "qt/fonts.h"

#include <QStringList>

namespace tessarel::qt {

QFont fixedPitchFont(int pixelSize) {
  QFont font;
  font.setFamilies({"Lucida Console", "Liberation Mono", "DejaVu Sans Mono"});
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPixelSize(pixelSize);
  return font;
}

QFont serifBoldFont(int pixelSize) {
  QFont font;
  font.setFamilies({"Times New Roman", "Liberation Serif", "DejaVu Serif"});
  font.setStyleHint(QFont::Serif);
  font.setBold(true);
  font.setPixelSize(pixelSize);
  return font;
}

QFont windowFont() {
  QFont font;
  font.setFamilies({"Tahoma", "Arial", "Liberation Sans", "DejaVu Sans"});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  return font;
}

}  // namespace tessarel::qt

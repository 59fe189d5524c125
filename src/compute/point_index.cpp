#include "compute/point_index.h"

#include "formats/text_reader.h"

namespace tessarel {

const Point* PointIndex::find(const std::string& nameField) const {
  auto it = points_.find(nameField);
  return it == points_.end() ? nullptr : &it->second;
}

CatalogPoints CatalogPoints::read(const std::string& fileName) {
  CatalogPoints catalog;
  TextReader reader = TextReader::open(fileName);
  reader.nextLine();  // the count line
  try {
    while (!reader.eof()) {
      std::string name = reader.nameField();
      Point p;
      p.x = reader.number();
      p.y = reader.number();
      p.h = reader.number();
      reader.nextLine();
      catalog.points_.add(name, p);
    }
  } catch (const ReadError& error) {
    catalog.error_ = error;
  }
  return catalog;
}

const Point* CatalogPoints::find(const std::string& nameField) const {
  if (const Point* p = points_.find(nameField)) return p;
  if (error_) throw *error_;
  return nullptr;
}

}  // namespace tessarel

// "ВЫЧИСЛИТЬ в файл PluzLeica.txt": the tacheometric survey of the picked
// field file, station by station, into the listing Taheo_Leica405.lst and the
// coordinate list Taheo.

#include <string>

#include "app/errors.h"
#include "app/files.h"
#include "app/messages.h"
#include "app/tf_main.h"
#include "app/ui.h"
#include "compute/command_steps.h"
#include "compute/coordinate_list.h"
#include "compute/point_index.h"
#include "compute/survey.h"
#include "compute/survey_listing.h"
#include "formats/fields.h"
#include "formats/text_reader.h"
#include "reports/control_commands.h"

namespace tessarel {
namespace {

// Taheo as a run begins: a count line and a placeholder record, which is
// searched after the catalog and before the points computed later, like any
// record of the file (a name field "     jkt" finds it).
const std::vector<std::string> kTaheoPlaceholder = {"     111", "     jkt  555 555 555"};
const std::string kPlaceholderName = "     jkt";
constexpr Point kPlaceholderPoint{555, 555, 555};

// An observation row of the normalised field file and its line end: sizes
// the tables of a run from the size of the file.
constexpr std::size_t kNormalisedRowBytes = 48;

// One pass over the normalised field file. A station and its orientation
// point are looked up in the catalog first, then among the points computed so
// far (a point is known from the row that computes it on, with the values its
// Taheo record gives back).
class SurveyPass {
 public:
  SurveyPass(Ui& ui, TextReader field, CatalogPoints catalog, std::size_t expectedRows)
      : ui_(ui), field_(std::move(field)), catalog_(std::move(catalog)) {
    computed_.reserve(expectedRows + 1);
    listing.reserve(expectedRows + 3);
    computed_.add(kPlaceholderName, kPlaceholderPoint);
  }

  // True when the whole file was computed; false when it stopped at an
  // unknown point (its message shown). A read error ends it with ReadError.
  bool run() {
    std::string lastName = "(start)";
    while (!field_.eof()) {
      if (lastName.empty()) field_.nextLine();  // the empty line that ends a block
      if (!station(lastName)) return false;
    }
    return true;
  }

  ListingLines listing;
  std::size_t stations = 0;
  std::size_t points = 0;

 private:
  // One station block; `lastName` ends as the name field that ended its rows.
  bool station(std::string& lastName) {
    StationHeader header;
    StationSetup setup;
    header.stationName = field_.nameField();
    setup.instrumentHeightM = field_.number();
    header.zeroPlace = readDms();
    field_.nextLine();
    setup.zeroPlaceDeg = header.zeroPlace.decimalDegrees();
    header.orientationName = field_.nameField();
    field_.nextLine();

    const Point* station = lookup(header.stationName);
    if (!station) return false;
    setup.station = *station;
    const Point* orientationPoint = lookup(header.orientationName);
    if (!orientationPoint) return false;
    header.orientationPoint = *orientationPoint;

    setup.orientation = orient(setup.station, header.orientationPoint);
    ++stations;
    for (std::string& line : stationHeaderLines(header, setup)) listing.push_back(std::move(line));

    lastName = field_.nameField();
    while (!lastName.empty()) {
      Observation row;
      row.horizontal = readDms();
      row.slopeDistanceM = field_.number();
      row.targetHeightM = field_.number();
      row.vertical = readDms();
      field_.nextLine();

      const SightedPoint sighted = observe(setup, row);
      ++points;
      computed_.add(padLeft(lastName, kNameWidth), asRecorded(sighted.point));
      listing.push_back(observationLine(lastName, row, sighted));
      lastName = field_.nameField();
    }
    return true;
  }

  DmsReading readDms() {
    DmsReading a;
    a.degrees = field_.number();
    a.minutes = field_.number();
    a.seconds = field_.number();
    return a;
  }

  const Point* lookup(const std::string& nameField) {
    if (const Point* p = catalog_.find(nameField)) return p;
    if (const Point* p = computed_.find(nameField)) return p;
    ui_.message(msg::surveyPointMissing(nameField));
    return nullptr;
  }

  Ui& ui_;
  TextReader field_;
  CatalogPoints catalog_;
  PointIndex computed_;
};

}  // namespace

void TfMain::Button3Click() {
  if (!copyPickedToWorking(FileNameEdit1, msg::kPickCatalog, working::kObCat, msg::kNoObCat)) return;
  if (!copyPickedToWorking(FileNameEdit2, msg::kPickFieldFile, working::kTahDat, msg::kNoTahDat)) return;
  Button1Click();
  Button7Click();
  Button8Click();

  Memo3.clear();
  const std::string fieldFile = working::file(working::kTahDat);
  std::string fieldBytes = files::readAll(fieldFile);
  const std::size_t expectedRows = fieldBytes.size() / kNormalisedRowBytes;
  TextReader field(fieldFile, std::move(fieldBytes));
  const std::string taheo = working::file(working::kTaheo);
  files::saveLines(taheo, kTaheoPlaceholder);
  const std::string listingFile = working::file(working::kTaheoLst);
  files::writeAll(listingFile, "");
  SurveyPass pass(ui, std::move(field), CatalogPoints::read(working::file(working::kObCat)), expectedRows);

  const PassEnd end = runPass(pass);

  // Finishing steps, also after a stop or a read error: the stations done so
  // far stay in the listing, the pane and the coordinate list.
  ListingLines& listing = pass.listing;
  for (std::string& line : surveyEndLines(pass.stations, pass.points)) listing.push_back(std::move(line));
  std::string listingText = files::joinLines(listing);
  files::writeAll(listingFile, listingText);
  const std::vector<std::string> list = surveyListFromListing(listing, std::move(listingText), pass.points);
  showListing(Memo3, std::move(listing));
  files::saveLines(taheo, list);

  if (end.readError) throw *end.readError;
  if (end.completed) Button6.enabled = true;
  if (end.completed) rewriteSurveyControl(*this);
}

}  // namespace tessarel

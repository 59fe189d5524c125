// Exit and delivery of the results. The coordinate lists and the Word-ready
// statements are copied into the report folder under their final names; the
// other working files are only removed.

#include <string>
#include <string_view>

#include "app/files.h"
#include "app/messages.h"
#include "app/tf_main.h"
#include "app/ui.h"

namespace tessarel {
namespace {

struct DeliveryStep {
  std::string_view workingFile;
  std::string_view deliveredAs;  // empty: the file is removed, not delivered
};

// In this order. A step whose working file is missing is skipped.
constexpr DeliveryStep kDeliverySteps[] = {
    {working::kObCat, {}},
    {working::kObBak, {}},
    {working::kTahDat, {}},
    {working::kTahBak, {}},
    {working::kOluzDat, {}},
    {working::kOluzBak, {}},
    {working::kTaheo, "PluzLeica.txt"},
    {working::kOluz, "OluzLeica.txt"},
    {working::kTaheoLst, {}},
    {working::kOluzLst, {}},
    {working::kTaheoDoc, "PluzLeicaOtch.doc"},
    {working::kOluzDoc, "OluzLeicaOtch.doc"},
    {working::kKontrol, "KontrolLeica.txt"},
};

// Copy first, then delete: a failed copy or delete ends the command by its
// FileError, with the working file of that step kept and the later steps
// not run.
void deliverAndRemoveWorkingFiles(const TfMain& w) {
  for (const DeliveryStep& step : kDeliverySteps) {
    const std::string name = working::file(step.workingFile);
    if (!files::isRegularFile(name)) continue;
    // The report folder ends with its separator (or is empty: the working
    // directory).
    if (!step.deliveredAs.empty()) files::copy(name, w.DirectoryEdit1.text + std::string(step.deliveredAs));
    files::remove(name);
  }
}

}  // namespace

void TfMain::Button21Click() {
  deliverAndRemoveWorkingFiles(*this);
  ui.message(std::string(msg::kDelivered));
}

void TfMain::BitBtn1Click() {
  deliverAndRemoveWorkingFiles(*this);
  ui.quit();
}

}  // namespace tessarel

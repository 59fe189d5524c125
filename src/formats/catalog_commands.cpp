// Catalog commands: normalise, add a point, delete a point.
// (Built with the input-file commands.)

#include "app/tf_main.h"

namespace tessarel {

void TfMain::Button7Click() {}
void TfMain::Button4Click() {}
void TfMain::Button5Click() {}
void TfMain::Edit1Change() {}
void TfMain::Edit2Change() {}
void TfMain::Edit3Change() {}
void TfMain::Edit4Change() {}

}  // namespace tessarel

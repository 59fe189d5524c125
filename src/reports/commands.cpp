// Particulars, statements and Word-ready copies. (Built with the reports.)

#include "app/tf_main.h"

namespace tessarel {

void TfMain::Button11Click() {}
void TfMain::Button6Click() {}
void TfMain::Button17Click() {}
void TfMain::Button12Click() {}
void TfMain::Button19Click() {}

}  // namespace tessarel

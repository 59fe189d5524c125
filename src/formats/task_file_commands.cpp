// Task file normaliser and task editing. (Built with the input-file commands.)

#include "app/tf_main.h"

namespace tessarel {

void TfMain::Button14Click() {}
void TfMain::Button15Click() {}
void TfMain::Button18Click() {}
void TfMain::Edit14Change() {}
void TfMain::Edit15Change() {}
void TfMain::Edit16Change() {}
void TfMain::Edit17Change() {}

}  // namespace tessarel

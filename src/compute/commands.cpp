// Survey, resection and export commands. (Built with the computations.)

#include "app/tf_main.h"

namespace tessarel {

void TfMain::Button3Click() {}
void TfMain::Button16Click() {}
void TfMain::Button20Click() {}

}  // namespace tessarel

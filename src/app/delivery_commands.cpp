// Exit and delivery of the results. (Built with the reports.)

#include "app/tf_main.h"

namespace tessarel {

void TfMain::Button21Click() {}
void TfMain::BitBtn1Click() {}

}  // namespace tessarel

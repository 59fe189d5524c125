// Field-measurement file normaliser. (Built with the input-file commands.)

#include "app/tf_main.h"

namespace tessarel {

void TfMain::Button8Click() {}

}  // namespace tessarel

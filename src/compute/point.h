#pragma once
// The point types live with the notation; this name is kept for includes.
#include "formats/point.h"

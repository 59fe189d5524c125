#pragma once
// The coordinate lists live with the formats; this name is kept for includes.
#include "formats/coordinate_list.h"

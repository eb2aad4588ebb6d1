// A level file reaching up into the rider: the include check must refuse it.
#include "level/tile.h"
#include "rider/skater_control.h"

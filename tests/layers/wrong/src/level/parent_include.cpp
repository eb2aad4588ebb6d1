// The rider reached through ../: refused like the plain path.
#include "../rider/skater_control.h"

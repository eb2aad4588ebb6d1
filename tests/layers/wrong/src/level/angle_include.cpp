// The rider reached with angle brackets: refused like the quoted form.
#include <rider/skater_control.h>

// A header of another extension is read too.
#include "ui/menu_common.h"

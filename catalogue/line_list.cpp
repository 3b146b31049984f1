// TARVEN: mass calculator of rolled steel products.
#include "catalogue/line_list.h"

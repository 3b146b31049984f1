// TARVEN: mass calculator of rolled steel products.
#include "calc/number_text.h"

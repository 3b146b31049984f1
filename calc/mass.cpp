// TARVEN: mass calculator of rolled steel products.
#include "calc/mass.h"

// TARVEN: mass calculator of rolled steel products.
#include "catalogue/catalogue.h"

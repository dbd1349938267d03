#include "KitFlavour.h"

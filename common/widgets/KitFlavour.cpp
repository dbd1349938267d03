#include "common/widgets/KitFlavour.h"

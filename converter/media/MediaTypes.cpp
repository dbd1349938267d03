#include "MediaTypes.h"

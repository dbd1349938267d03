#include "ConverterWidgets.h"

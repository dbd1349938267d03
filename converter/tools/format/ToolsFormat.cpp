#include "ToolsFormat.h"

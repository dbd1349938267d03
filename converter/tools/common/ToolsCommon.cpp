#include "ToolsCommon.h"

#include "ToolsConverter.h"

#include "ui/FuncUI.h"
#include "staff/RadarMap.h"

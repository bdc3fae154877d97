#include "staff/RadarMap.h"
#include "ui/FuncUI.h"

#pragma once
#include "staff/JiuHuiUI.h"
#include "ui/FuncUI.h"

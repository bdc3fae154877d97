#pragma once
#include "sim/SimHooks.h"
#include "ui/FuncUI.h"

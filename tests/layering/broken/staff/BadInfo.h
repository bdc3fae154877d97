#pragma once
#include "core/PanelIncludes.h"

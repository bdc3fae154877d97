#pragma once
// Every section of a slot filled (the harness's helper), for the slot and tick benchmarks.
#include "support/GameDataFill.h"

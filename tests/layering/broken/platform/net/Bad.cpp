#include "core/GameManager.h"
#include "platform/sys/Log.h"

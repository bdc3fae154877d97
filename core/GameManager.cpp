#include "core/GameManager.h"

GameManager* GameManager::Instance = nullptr;

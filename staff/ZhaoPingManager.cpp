#include "staff/ZhaoPingManager.h"

ZhaoPingManager::ZhaoPingManager() = default;
ZhaoPingManager::~ZhaoPingManager() = default;

void ZhaoPingManager::Init() {}

std::string ZhaoPingManager::FileKey() const { return "zhaopingmanager"; }

std::string ZhaoPingManager::Save() const { return ""; }

void ZhaoPingManager::Open(const platform::xml::Element&) {}

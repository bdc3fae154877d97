#include "staff/HouseManager.h"

HouseManager::HouseManager() = default;
HouseManager::~HouseManager() = default;

void HouseManager::Init() {}

std::string HouseManager::FileKey() const { return "housemanager"; }

std::string HouseManager::Save() const { return "<housemanager>\n</housemanager>"; }

void HouseManager::Open(const platform::xml::Element&) {}

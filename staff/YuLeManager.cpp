#include "staff/YuLeManager.h"

YuLeManager::YuLeManager() = default;
YuLeManager::~YuLeManager() = default;

void YuLeManager::Init() {}

std::string YuLeManager::FileKey() const { return "yulemanager"; }

std::string YuLeManager::Save() const { return "<yulemanager>\n</yulemanager>"; }

void YuLeManager::Open(const platform::xml::Element&) {}

#include "staff/DepartmentManager.h"

DepartmentManager::DepartmentManager() = default;
DepartmentManager::~DepartmentManager() = default;

void DepartmentManager::Init() {}

std::string DepartmentManager::FileKey() const { return "departmentmanager"; }

std::string DepartmentManager::Save() const { return "<departmentmanager >\n</departmentmanager>"; }

void DepartmentManager::Open(const platform::xml::Element&) {}

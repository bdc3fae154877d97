#include "staff/DaiKuanmanager.h"

DaiKuanmanager::DaiKuanmanager() = default;
DaiKuanmanager::~DaiKuanmanager() = default;

void DaiKuanmanager::Init() {}

std::string DaiKuanmanager::FileKey() const { return "daikuanmanager"; }

std::string DaiKuanmanager::Save() const { return "<daikuanmanager>\n</daikuanmanager>"; }

void DaiKuanmanager::Open(const platform::xml::Element&) {}

#include "staff/PeopleManager.h"

PeopleManager::PeopleManager() = default;
PeopleManager::~PeopleManager() = default;

void PeopleManager::Init() {}

std::string PeopleManager::FileKey() const { return "peoplemanager"; }

std::string PeopleManager::Save() const { return "<peoplemanager pmkey=\"0\" >\n</peoplemanager>"; }

void PeopleManager::Open(const platform::xml::Element&) {}

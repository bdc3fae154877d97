#pragma once
#include <string>

#include "platform/xml/Xml.h"

class PeopleManager {
 public:
  PeopleManager();
  ~PeopleManager();
  void Init();
  std::string FileKey() const;
  std::string Save() const;
  void Open(const platform::xml::Element& dateElm);
};

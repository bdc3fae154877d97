#pragma once
#include <string>

#include "platform/xml/Xml.h"

class YuLeManager {
 public:
  YuLeManager();
  ~YuLeManager();
  void Init();
  std::string FileKey() const;
  std::string Save() const;
  void Open(const platform::xml::Element& dateElm);
};

#pragma once
#include <string>

#include "platform/xml/Xml.h"

class DaiKuanmanager {
 public:
  DaiKuanmanager();
  ~DaiKuanmanager();
  void Init();
  std::string FileKey() const;
  std::string Save() const;
  void Open(const platform::xml::Element& dateElm);
};

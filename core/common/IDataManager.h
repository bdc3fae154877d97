#pragma once
// A manager whose state is a section of the slot file.
#include <string>

#include "platform/xml/Xml.h"

using XmlElement = platform::xml::Element;

class IDataManager {
 public:
  virtual ~IDataManager() = default;
  // The new-game state.
  virtual void Init() = 0;
  // The element name of the section.
  virtual std::string FileKey() const = 0;
  // The section's XML text; the empty text leaves the section out.
  virtual std::string Save() const = 0;
  // Reads the section back.
  virtual void Open(const XmlElement& element) = 0;
};

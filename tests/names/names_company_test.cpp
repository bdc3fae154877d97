// The company name as the slot file stores it: filtered words masked, markup characters
// replaced, the name in memory left as typed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/xml/Xml.h"
#include "sim/CompanyManager.h"
#include "sim/SimHooks.h"

namespace {

TEST(CompanyNameCleaning, StoredNameIsMaskedWithoutAnInterfaceHook) {
  SimHooks::Reset();
  auto company = std::make_unique<CompanyManager>();
  company->Init();
  struct Row {
    std::string name;
    std::string stored;
  } rows[] = {
      {"山城老火锅", "山城老火锅"},
      {"操你妈火锅", "***火锅"},
      {"SB老店", "**老店"},
      {"老<傻逼>店", "老-**-店"},
      {"", ""},
  };
  for (const Row& r : rows) {
    company->SetName(r.name);
    const auto doc = platform::xml::Document::Parse(company->Save());
    ASSERT_TRUE(doc.ok()) << r.name;
    EXPECT_EQ(doc.Root().AttributeOr("name", "?"), r.stored) << r.name;
    EXPECT_EQ(company->GetName(), r.name);
  }
}

}  // namespace

// The staff sections inside a real slot file: a new game's text, and a save and load through
// the data owner bringing every section back unchanged.
#include <string>

#include "StaffWorld.h"
#include "core/GameDataManager.h"
#include "core/GameManager.h"
#include "sim/CompanyManager.h"
#include "staff/DaiKuanmanager.h"
#include "staff/DepartmentManager.h"
#include "staff/HouseManager.h"
#include "staff/PeopleInfo.h"
#include "staff/PeopleManager.h"
#include "staff/YuLeManager.h"

namespace {

// The text of the element `name` (from its start tag to its end tag) inside `text`.
std::string Section(const std::string& text, const std::string& name) {
  size_t a = text.find("<" + name + " ");
  if (a == std::string::npos) a = text.find("<" + name + ">");
  if (a == std::string::npos) return "";
  size_t b = text.find("</" + name + ">", a);
  if (b == std::string::npos) return "";
  return text.substr(a, b + name.size() + 3 - a);
}

}  // namespace

using SlotTest = StaffWorld;

TEST_F(SlotTest, NewGameSlotCarriesTheStaffSections) {
  const std::string text = GameManager::GetGameDataManager()->SaveFileText();
  EXPECT_NE(text.find("<peoplemanager pmkey=\"0\" >\n</peoplemanager>\n"), std::string::npos);
  EXPECT_NE(text.find("<housemanager housekey=\"0\" >\n</housemanager>\n"), std::string::npos);
  EXPECT_NE(text.find("<departmentmanager>\n<deplist>\n<depinfo deptype=\"0\" level=\"1\" uplvltime=\"0\"  weihu=\"0\" "
                      "income=\"0\" >\n</depinfo>\n</deplist>\n</departmentmanager>\n"
                      "<yulemanager lvyousize=\"0\" >\n</yulemanager>\n"
                      "<daikuanmanager dmkey=\"0\" >\n</daikuanmanager>\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("zhaopingmanager"), std::string::npos);
  // Order at the root: people right after the header, houses before the company.
  EXPECT_LT(text.find("<peoplemanager"), text.find("<housemanager"));
  EXPECT_LT(text.find("<housemanager"), text.find("<companymanager"));
  EXPECT_LT(text.find("<companymanager"), text.find("<departmentmanager"));
}

TEST_F(SlotTest, SaveAndLoadGiveTheSameSections) {
  auto a = AddPerson(42);
  a->NameStr = "Tab\there & <there>";
  a->Sex = true;
  a->ShenGao = 158.3f;
  auto b = AddPerson(7);
  b->IsActive = false;  // not written, gone after the load
  Deps().GetDepartInfo(DepType::qianting)->staffList = {a->PeoPleID(), b->PeoPleID()};
  auto kefang = std::make_shared<DepartmentInfo>();
  kefang->DepType = DepType::kefang;
  Deps().UnLockDep(kefang);
  Company().SetSW(100);
  auto offer = std::make_shared<DaiKuanCellInfo>();
  offer->DaiKuanType = DaiKuanType::type_6;
  ASSERT_TRUE(Loans().ConfirmDaiKuan(offer, Company()));
  YuLe().AddLvYouProcess(YuLeType::xiyali, 4);
  rng.PushInt(777);
  auto h = Houses().GeneralHouseInfo();
  h->HouseType = HouseType::HouseType_9;
  Houses().selllist = {h->HouseId, 5};

  GameDataManager& data = *GameManager::GetGameDataManager();
  const std::string before = data.SaveFileText();
  ASSERT_TRUE(data.SaveFile(0));

  // Change everything, then read the slot back.
  Deps().Init();
  Loans().Reset();
  YuLe().lvyouProcesslist.Clear();
  Houses().Reset();
  People().Reset();
  ASSERT_EQ(data.OpenFile(0), 0);
  const std::string after = data.SaveFileText();
  for (const char* name : {"peoplemanager", "housemanager", "yulemanager", "daikuanmanager"}) {
    EXPECT_FALSE(Section(before, name).empty()) << name;
    EXPECT_EQ(Section(after, name), Section(before, name)) << name;
  }
  // The staff id of the person that was not written names nobody after the load: dropped.
  std::string deps = Section(before, "departmentmanager");
  const std::string both = "<stafflist>" + std::to_string(a->PeoPleID()) + "," + std::to_string(b->PeoPleID());
  ASSERT_NE(deps.find(both), std::string::npos);
  deps.replace(deps.find(both), both.size(), "<stafflist>" + std::to_string(a->PeoPleID()));
  EXPECT_EQ(Section(after, "departmentmanager"), deps);
  ASSERT_NE(People().GetPeopleInfo(a->PeoPleID()), nullptr);
  EXPECT_EQ(People().GetPeopleInfo(a->PeoPleID())->NameStr, "Tab\there & <there>");
  EXPECT_EQ(People().GetPeopleInfo(b->PeoPleID()), nullptr);
  EXPECT_EQ(People().PeopleKey(), 2);
  EXPECT_EQ(Loans().GetDaiKuanInfo(DaiKuanType::type_6)->GetTime(), 24);
}

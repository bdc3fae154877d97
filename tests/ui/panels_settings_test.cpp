// The settings panel, the name box and the text chooser.
#include <filesystem>
#include <string>

#include "core/MusicManager.h"
#include "core/text/LgManager.h"
#include "platform/scene/Toggle.h"
#include "platform/storage/Storage.h"
#include "tests/ui/panels_fixture.h"
#include "ui/CommonStrListUI.h"
#include "ui/InputNameUI.h"

namespace {

// Covers three small dialogs: the settings panel with its sound switches and save button, the box
// that renames the shop, and a general chooser that lists given items. The tests act by tapping
// and typing, then check the stored preferences, the save file or the company itself, not just the
// dialog. A rename costs diamonds only if the name still differs after special characters are
// replaced, and the name box and the main screen each have a part in that. The chooser leaves it
// to the caller's handler whether a pick closes it.
class Settings : public panelstest::Started {
 public:
  bool On(const std::string& path) { return h->Find(path)->GetComponent<platform::scene::Toggle>()->IsOn(); }
  // Gives the shop a name and a diamond balance and opens the name box. It neither types nor
  // confirms, so the test does that itself.
  void Rename(const std::string& from, int64_t diamonds) {
    company().SetName(from);
    company().SetZhuanShi(diamonds);
    ASSERT_TRUE(h->Tap("FuncUI/main/header/name"));
    ASSERT_TRUE(gm().inputnameui->IsShowIng());
  }
};

TEST_F(Settings, SwitchesShowAndStoreTheSoundSettings) {
  // The two switches start in opposite states, so that mixing them up would show. They are set
  // explicitly because the music manager is a shared instance.
  MusicManager::Instance->SetBgmState(false);
  MusicManager::Instance->SetBtnState(true);
  ASSERT_TRUE(h->Tap("FuncUI//set"));
  ASSERT_TRUE(gm().setui->IsShowIng());
  EXPECT_FALSE(On("SetUI/plane/bgm/tog"));
  EXPECT_TRUE(On("SetUI/plane/btn/tog"));
  EXPECT_FALSE(h->Find("SetUI/plane/score")->ActiveSelf());
  ASSERT_TRUE(h->SetToggle("SetUI/plane/bgm/tog", true));
  // The fallback of -1 tells a value that was never stored from a stored 0.
  EXPECT_EQ(h->Prefs().GetInt("bgmset", -1), 1);
  EXPECT_TRUE(MusicManager::Instance->GetBgmState());
  ASSERT_TRUE(h->SetToggle("SetUI/plane/btn/tog", false));
  EXPECT_EQ(h->Prefs().GetInt("btnset", -1), 0);
  // Storing one switch must leave the other's value alone.
  EXPECT_EQ(h->Prefs().GetInt("bgmset", -1), 1);
  ASSERT_TRUE(h->Tap("SetUI/plane/back"));
  EXPECT_FALSE(gm().setui->IsShowIng());
}

TEST_F(Settings, SaveButtonSavesTheSlotAndSaysWhetherItWorked) {
  const std::string slot = h->DataFolder() + "/mavelo_0.xml";
  // No file may exist yet, so that what is read later comes from this save.
  ASSERT_FALSE(std::filesystem::exists(slot));
  company().SetMoney(424242);
  ASSERT_TRUE(h->Tap("FuncUI//set"));
  ASSERT_TRUE(h->Tap("SetUI/plane/save"));
  EXPECT_EQ(Toast(), "存档成功");
  // Kept for the second half of the test, which compares the whole file with it.
  const std::optional<std::string> written = platform::storage::ReadText(slot);
  ASSERT_TRUE(written.has_value());
  EXPECT_NE(written->find("money=\"424242\""), std::string::npos);

  // A refused write keeps the old file and says so.
  gm().logui->Hide();
  // A different amount makes the file differ if the second save did get through; with the same
  // money the comparison below would prove little.
  company().SetMoney(1);
  platform::storage::FailNextReplacesForTest(2);
  ASSERT_TRUE(h->Tap("SetUI/plane/save"));
  EXPECT_EQ(Toast(), "存档失败");
  EXPECT_EQ(platform::storage::ReadText(slot), written);
  EXPECT_TRUE(gm().setui->IsShowIng());
}

TEST_F(Settings, RenamingCostsFiveDiamondsAndCountsTheTask) {
  // Makes sure that the list has a rename task, since Task() returns nullptr without one.
  company().TaskM()->AddTaskInfo(TaskType::task_editname, TaskRewardType::money, 10, 1);
  Rename("火锅店", 12);
  EXPECT_EQ(h->TextOf("InputNameUI/plane/input"), "火锅店");
  EXPECT_EQ(h->TextOf("InputNameUI/plane/cost"), "花费: 钻石x5");
  EXPECT_EQ(h->TextOf("InputNameUI/plane/title"), "取名");
  ASSERT_TRUE(h->Type("InputNameUI/plane/input", "新店"));
  ASSERT_TRUE(h->Tap("InputNameUI/plane/sure"));
  EXPECT_FALSE(gm().inputnameui->IsShowIng());
  // 12 diamonds less the price of 5.
  EXPECT_EQ(company().GetZhuanShi(), 7);
  EXPECT_EQ(company().GetName(), "新店");
  EXPECT_EQ(Task(TaskType::task_editname)->GetCurProcess(), 1);
}

TEST_F(Settings, RenamingWithoutDiamondsKeepsTheBoxAndTheName) {
  Rename("火锅店", 3);
  ASSERT_TRUE(h->Type("InputNameUI/plane/input", "新店"));
  ASSERT_TRUE(h->Tap("InputNameUI/plane/sure"));
  EXPECT_TRUE(gm().inputnameui->IsShowIng());
  EXPECT_EQ(Toast(), "钻石不足!");
  // With 3 diamonds against a price of 5, nothing is taken, not even in part.
  EXPECT_EQ(company().GetZhuanShi(), 3);
  EXPECT_EQ(company().GetName(), "火锅店");
}

TEST_F(Settings, AnUnchangedNameIsFree) {
  struct Case {
    const char* old;
    const char* typed;
  };
  // The same text, and a text that differs only in characters the cleaning turns into "-".
  for (Case c : {Case{"火锅店", "火锅店"}, Case{"a-b", "a<b"}}) {
    SCOPED_TRACE(c.typed);
    company().TaskM()->AddTaskInfo(TaskType::task_editname, TaskRewardType::money, 10, 1);
    Rename(c.old, 12);
    ASSERT_TRUE(h->Type("InputNameUI/plane/input", c.typed));
    ASSERT_TRUE(h->Tap("InputNameUI/plane/sure"));
    EXPECT_FALSE(gm().inputnameui->IsShowIng());
    EXPECT_EQ(company().GetZhuanShi(), 12);
    // A free confirmation does not count as a rename for the task.
    EXPECT_EQ(Task(TaskType::task_editname)->GetCurProcess(), 0);
    // The main screen stores the text as typed.
    EXPECT_EQ(company().GetName(), c.typed);
    // Takes out the task added in this round, so the next one starts with a count of 0. It relies
    // on that task still being the last in the list.
    company().TaskM()->taskList.pop_back();
  }
}

TEST_F(Settings, ConfirmingARenamedNameAgainIsFree) {
  // Names the cleaning changes: the stored name and the typed one differ, the name does not.
  for (const char* typed : {"老<店>", "傻逼火锅", "川味 & 'x'"}) {
    SCOPED_TRACE(typed);
    company().TaskM()->AddTaskInfo(TaskType::task_editname, TaskRewardType::money, 10, 1);
    // Each round starts again from the same name and 12 diamonds, so the balance after paying is 7
    // every time.
    Rename("火锅店", 12);
    ASSERT_TRUE(h->Type("InputNameUI/plane/input", typed));
    ASSERT_TRUE(h->Tap("InputNameUI/plane/sure"));
    // The name is stored uncleaned. Comparing it with a cleaned input would see a change each
    // time, so both sides have to be cleaned before they are compared.
    ASSERT_EQ(company().GetName(), typed);
    ASSERT_EQ(company().GetZhuanShi(), 7);

    // Opened again on the new name and confirmed as it stands: no second charge.
    ASSERT_TRUE(h->Tap("FuncUI/main/header/name"));
    EXPECT_EQ(h->TextOf("InputNameUI/plane/input"), typed);
    ASSERT_TRUE(h->Tap("InputNameUI/plane/sure"));
    EXPECT_FALSE(gm().inputnameui->IsShowIng());
    EXPECT_EQ(company().GetZhuanShi(), 7);
    // Still 1 from the real rename: confirming the same name again adds nothing.
    EXPECT_EQ(Task(TaskType::task_editname)->GetCurProcess(), 1);

    // Under the price the unchanged name still closes the box without a shortage toast.
    company().SetZhuanShi(3);
    // Clears any earlier message, so the toast check below speaks for this confirmation alone.
    gm().logui->Hide();
    ASSERT_TRUE(h->Tap("FuncUI/main/header/name"));
    ASSERT_TRUE(h->Tap("InputNameUI/plane/sure"));
    EXPECT_FALSE(gm().inputnameui->IsShowIng());
    EXPECT_EQ(company().GetZhuanShi(), 3);
    // Only the shortage message is ruled out; another toast would be accepted.
    EXPECT_NE(Toast(), "钻石不足!");
    EXPECT_EQ(company().GetName(), typed);
    // Removes by kind, wherever the task stands in the list, so the next round counts from 0.
    std::erase_if(company().TaskM()->taskList, [](const auto& t) { return t->TaskId == TaskType::task_editname; });
  }
}

TEST_F(Settings, EmptyNameIsIgnoredAndCloseOrRandomDoNotRename) {
  Rename("火锅店", 12);
  ASSERT_TRUE(h->Type("InputNameUI/plane/input", ""));
  ASSERT_TRUE(h->Tap("InputNameUI/plane/sure"));
  // An empty name keeps the box open, so the test can go on with the random button.
  EXPECT_TRUE(gm().inputnameui->IsShowIng());
  ASSERT_TRUE(h->Tap("InputNameUI/plane/random"));
  const std::string drawn = h->TextOf("InputNameUI/plane/input");
  // The random button fills the input from the name table and leaves the company's name alone
  // until it is confirmed.
  EXPECT_NE(std::find(LgManager::simsnameLg.begin(), LgManager::simsnameLg.end(), drawn), LgManager::simsnameLg.end());
  ASSERT_TRUE(h->Tap("InputNameUI/plane/close"));
  EXPECT_FALSE(gm().inputnameui->IsShowIng());
  EXPECT_EQ(company().GetName(), "火锅店");
  EXPECT_EQ(company().GetZhuanShi(), 12);
}

TEST(NameCleaning, MarkupCharactersBecomeDashes) {
  // Each of the five characters ' " & < > becomes one dash, so neighbouring text keeps its place.
  EXPECT_EQ(InputNameUI::DelSpecialStr("a'b\"c&d<e>f"), "a-b-c-d-e-f");
  EXPECT_EQ(InputNameUI::DelSpecialStr("火锅店"), "火锅店");
  EXPECT_EQ(InputNameUI::GetNewStr("<好>"), "-好-");
}

class Chooser : public panelstest::Started {
 public:
  // Builds a chooser with count items, of which the one at index 1 is marked as already chosen. A
  // nullptr handler becomes an empty function, which stands for a chooser without one.
  CommonStrInfo Info(int count, int colnum, std::function<int(CellStringInfo*)> handler) {
    CommonStrInfo info("选择", "说明");
    for (int i = 0; i < count; ++i) {
      auto s = std::make_shared<CellStringInfo>();
      s->Title = "项" + std::to_string(i);
      s->IsYuXuan = i == 1;
      info.celllist->push_back(s);
    }
    info.colnum = colnum;
    info.onSelEvent = std::move(handler);
    return info;
  }
  // CellOf matches cells by the address of their item, so info must be the one shown last.
  std::string Item(const CommonStrInfo& info, int i) {
    return CellOf("CommonStrListUI/list", *info.celllist, static_cast<std::size_t>(i));
  }
};

TEST_F(Chooser, HandlerResultDecidesWhetherItCloses) {
  CellStringInfo* picked = nullptr;
  // The handler reads this by reference, so the test can change its answer between two taps: 1
  // keeps the chooser open and 0 closes it.
  int answer = 1;
  CommonStrInfo info = Info(4, 1, [&](CellStringInfo* c) {
    picked = c;
    return answer;
  });
  gm().commonstrlistui->Show(info);
  EXPECT_EQ(h->TextOf("CommonStrListUI/plane/title"), "选择");
  EXPECT_EQ(h->TextOf(Item(info, 2) + "/name"), "项2");
  EXPECT_TRUE(h->Find(Item(info, 1) + "/issel")->ActiveSelf());
  EXPECT_FALSE(h->Find(Item(info, 2) + "/issel")->ActiveSelf());
  ASSERT_TRUE(h->Tap(Item(info, 2)));
  // The handler gets the very item from the caller's list, not a copy.
  EXPECT_EQ(picked, (*info.celllist)[2].get());
  EXPECT_TRUE(gm().commonstrlistui->IsShowIng());
  answer = 0;
  ASSERT_TRUE(h->Tap(Item(info, 3)));
  EXPECT_EQ(picked, (*info.celllist)[3].get());
  EXPECT_FALSE(gm().commonstrlistui->IsShowIng());
}

TEST_F(Chooser, WithoutHandlerOnlyBackCloses) {
  CommonStrInfo info = Info(2, 1, nullptr);
  gm().commonstrlistui->Show(info);
  ASSERT_TRUE(h->Tap(Item(info, 0)));
  EXPECT_TRUE(gm().commonstrlistui->IsShowIng());
  ASSERT_TRUE(h->Tap("CommonStrListUI/plane/back"));
  EXPECT_FALSE(gm().commonstrlistui->IsShowIng());
}

TEST_F(Chooser, ColumnCountComesWithEachShow) {
  CommonStrInfo three = Info(6, 3, nullptr);
  gm().commonstrlistui->Show(three);
  const float x0 = h->Find(Item(three, 0))->AnchoredPosition().x;
  const float x1 = h->Find(Item(three, 1))->AnchoredPosition().x;
  EXPECT_LT(x0, x1);
  // With three columns, items 0 and 2 are the two ends of the first row.
  EXPECT_FLOAT_EQ(h->Find(Item(three, 0))->AnchoredPosition().y, h->Find(Item(three, 2))->AnchoredPosition().y);
  CommonStrInfo one = Info(3, 1, nullptr);
  // Shown again without closing first: the new column count must replace the old one.
  gm().commonstrlistui->Show(one);
  EXPECT_FLOAT_EQ(h->Find(Item(one, 1))->AnchoredPosition().x, 0.0f);
  // Positions fall going down, so the second item of a single column has the smaller y.
  EXPECT_LT(h->Find(Item(one, 1))->AnchoredPosition().y, h->Find(Item(one, 0))->AnchoredPosition().y);
}

}  // namespace

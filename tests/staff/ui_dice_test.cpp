// The dice game panel: the stake field's bounds, the side toggles, the roll and its states.
// Nothing in the game opens the panel, so the tests open it from code.
#include "core/MusicManager.h"
#include "platform/scene/InputField.h"
#include "platform/scene/Toggle.h"
#include "platform/sys/Random.h"
#include "staff/SaiZiUI.h"
#include "tests/staff/ui_staff_fixture.h"

namespace {

class Dice : public ::testing::Test {
 public:
  void SetUp() override { ui().Show(); }
  SaiZiUI& ui() { return *g.gm().saiziui; }
  bool On(int side) {
    return g.h->Find("SaiZiUI/Panel/selpoints/" + std::to_string(side) + "/1_tog")
        ->GetComponent<platform::scene::Toggle>()
        ->IsOn();
  }
  std::string Stake() { return g.h->TextOf("SaiZiUI/Panel/input"); }
  stafftest::StaffGame g;
};

TEST_F(Dice, OpensReadyWithTheMinimumStakeAndTheSmallSide) {
  EXPECT_TRUE(ui().IsShowIng());
  EXPECT_EQ(Stake(), "50000");
  EXPECT_EQ(g.h->TextOf("SaiZiUI/Panel/des"), "押注范围：¥50,000 ～ ¥99,999,999,999");
  EXPECT_TRUE(On(1));
  EXPECT_FALSE(On(2));
  EXPECT_EQ(ui().PlayState(), DuBoState::DuBoState_ready);
  EXPECT_TRUE(g.h->IsActive("SaiZiUI/Panel/begin"));
  EXPECT_TRUE(g.h->IsActive("SaiZiUI/Panel/back"));
  EXPECT_FALSE(g.h->IsActive("SaiZiUI/Panel/black"));
}

TEST_F(Dice, StakeIsKeptWithinItsBoundsAtTheEndOfEditing) {
  const std::pair<const char*, const char*> cases[] = {
      {"49999", "50000"},
      {"100000000000", "99999999999"},
      {"12345678", "12345678"},
      {"", "50000"},
      {"99999999999999999999999", "99999999999"},
  };
  for (auto [typed, kept] : cases) {
    SCOPED_TRACE(typed);
    g.h->Type("SaiZiUI/Panel/input", typed);
    EXPECT_EQ(Stake(), kept);
  }
  EXPECT_EQ(g.company().GetMoney(), 10000);  // the stake never touches the money
}

TEST_F(Dice, SideTogglesChooseOneSideAndAreRemembered) {
  g.h->Tap("SaiZiUI/Panel/selpoints/2/1_tog");
  EXPECT_TRUE(On(2));
  EXPECT_FALSE(On(1));
  EXPECT_EQ(ui().GetSetPoint(), 2);
  EXPECT_TRUE(ui().IsCaiZhong(4));
  EXPECT_FALSE(ui().IsCaiZhong(3));
  // Tapping the chosen side keeps it chosen.
  g.h->Tap("SaiZiUI/Panel/selpoints/2/1_tog");
  EXPECT_TRUE(On(2));
  g.h->Tap("SaiZiUI/Panel/back");
  EXPECT_FALSE(ui().IsShowIng());
  EXPECT_EQ(MusicManager::Instance->btnSource.Clip()->name, "sound/Close");
  ui().Show();
  EXPECT_TRUE(On(2));
  EXPECT_FALSE(On(1));
  g.h->Tap("SaiZiUI/Panel/selpoints/1/1_tog");
  EXPECT_TRUE(ui().IsCaiZhong(3));
  EXPECT_FALSE(ui().IsCaiZhong(4));
  // With neither side on the small side counts.
  g.h->Find("SaiZiUI/Panel/selpoints/1/1_tog")->GetComponent<platform::scene::Toggle>()->SetIsOnWithoutNotify(false);
  EXPECT_EQ(ui().GetSetPoint(), 1);
}

TEST_F(Dice, BeginOnlyPlaysItsSound) {
  g.h->Tap("SaiZiUI/Panel/begin");
  EXPECT_EQ(MusicManager::Instance->btnSource.Clip()->name, "sound/Button");
  EXPECT_EQ(ui().PlayState(), DuBoState::DuBoState_ready);
}

TEST_F(Dice, RollMovesAWinningPointToTheOtherSideOneTimeInFour) {
  struct Case {
    int side;
    std::vector<int32_t> draws;  // the point, maybe the 0..99 draw and the moved point, the size
    int32_t point;
  };
  const Case cases[] = {
      {1, {2, 24, 5, 31}, 5},  // on the side, moved
      {1, {2, 25, 33}, 2},     // on the side, kept
      {1, {5, 30}, 5},         // the other side: no second draw
      {2, {6, 0, 1, 39}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    ui().Show();
    g.h->Tap("SaiZiUI/Panel/selpoints/" + std::to_string(c.side) + "/1_tog");
    platform::sys::ScriptedRandom rnd;
    for (int32_t d : c.draws) rnd.PushInt(d);
    platform::sys::Random* old = &platform::sys::EngineRandom();
    platform::sys::SetEngineRandom(&rnd);
    ui().BeginRandom();
    platform::sys::SetEngineRandom(old);
    EXPECT_TRUE(rnd.ints.empty());
    EXPECT_EQ(ui().RandomPoint(), c.point);
    EXPECT_EQ(ui().PlayState(), DuBoState::DuBoState_ing);
    EXPECT_TRUE(g.h->IsActive("SaiZiUI/Panel/black"));
    EXPECT_FALSE(g.h->IsActive("SaiZiUI/Panel/begin"));
    EXPECT_FALSE(g.h->IsActive("SaiZiUI/Panel/back"));
  }
}

}  // namespace

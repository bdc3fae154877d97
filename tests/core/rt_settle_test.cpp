// Once the main screen has settled, the app's font closes the faces the screens shown since did
// not use; later, those left unused for a while.
#include <gtest/gtest.h>

#include "platform/text/TtfFont.h"
#include "tests/core/rt_scene_fixture.h"

namespace {

// Frames of `seconds` in which the font is asked for `sizes` (texts changing at those sizes).
void FramesUsing(RtScene& s, platform::text::TtfFont& font, double seconds, std::initializer_list<int> sizes) {
  for (double t = 0; t < seconds; t += 0.05) {
    for (int px : sizes) ASSERT_NE(font.At(px), nullptr);
    font.EndFrame();
    s.Frame(0.05);
  }
}

TEST(SceneMemory, FacesUnusedOnTheSettledMainScreenAreClosedAndLaterThoseUnusedForAWhile) {
  platform::text::TtfFont& font = *platform::text::DefaultFont();
  ASSERT_TRUE(font.IsOpen());
  font.CloseFacesUnusedSince(font.UseMark());  // whatever other tests left
  RtScene s;
  s.Boot();
  // The load screen: two texts changing in turn, each size with a face (one shared).
  FramesUsing(s, font, 1.0, {71, 73});
  ASSERT_EQ(font.FacesOpen(), 2);
  s.StartSlot(0);
  // The main screen shows one of them, changing, and stays.
  FramesUsing(s, font, 2.8, {73});
  EXPECT_EQ(font.FacesOpen(), 2);  // not settled yet
  FramesUsing(s, font, 0.5, {73});
  EXPECT_EQ(font.FacesOpen(), 1);
  const int opened = font.FacesOpened();
  FramesUsing(s, font, 20.0, {73});
  EXPECT_EQ(font.FacesOpened(), opened);  // the face in use stays open
  // Nothing drawn for a while: the last face goes too.
  for (int i = 0; i < 70; ++i) s.Frame(1.0);
  EXPECT_EQ(font.FacesOpen(), 0);
}

}  // namespace

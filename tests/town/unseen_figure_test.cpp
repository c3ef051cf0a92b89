// The player's town figure plays on only where it can be seen: under the
// inventory, under a conversation and while the map is up, its frames wake
// nothing and bring no frame to the screen.
#include "tests/world/world_fixture.h"

namespace korvessa::testing {
namespace {

using namespace plat;

class UnseenFigure : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    StartOnMap();
    NoEncounters();
    ArriveAt(39);  // the outpost
    Advance(1000);
    ASSERT_EQ(S().SceneNo, 9);
    ASSERT_TRUE(F().TownFRM.EffectivelyVisible());
    ASSERT_TRUE(F().TownYou.AnimPlaying());
  }
  struct Cost {
    long long frameWakes, presented;
  };
  // `ms` of the clock with a frame composed every 100 ms, as the loop composes
  // one whenever it wakes: how often an animation woke the clock and how many
  // frames were presented.
  Cost Idle(long long ms) {
    App().PresentChanges();
    const long long wakes = App().FrameWakes(), presented = App().FramesPresented();
    for (long long t = 0; t < ms; t += 100) {
      Advance(100);
      App().PresentChanges();
    }
    return {App().FrameWakes() - wakes, App().FramesPresented() - presented};
  }
};

TEST_F(UnseenFigure, UnderTheInventoryAConversationOrWithTheMapUpItCostsNothing) {
  Form1& f = F();
  Cost town = Idle(3000);
  EXPECT_GT(town.frameWakes, 10);
  EXPECT_GT(town.presented, 10);

  PressAndRelease(f.InvBtn);
  ASSERT_TRUE(f.InvFRM.EffectivelyVisible());
  Cost inventory = Idle(5000);
  EXPECT_EQ(inventory.frameWakes, 0);
  EXPECT_EQ(inventory.presented, 0);
  EXPECT_TRUE(f.TownYou.AnimPlaying());
  PressAndRelease(f.InvExitBtn);
  ASSERT_FALSE(f.InvFRM.Visible);
  EXPECT_GT(Idle(1000).frameWakes, 0);

  PressAndRelease(f.AddictMan);  // Korgan
  ASSERT_TRUE(f.TalkFRM.EffectivelyVisible());
  Cost talk = Idle(5000);
  EXPECT_EQ(talk.frameWakes, 0);
  EXPECT_EQ(talk.presented, 0);
  EXPECT_TRUE(f.TownYou.AnimPlaying());
  f.TalkFRM.Visible = false;  // as the conversation's last reply closes it
  EXPECT_GT(Idle(1000).frameWakes, 0);

  PressAndRelease(f.ExitGridToMap);
  ASSERT_TRUE(f.MapFrm.EffectivelyVisible());
  ASSERT_FALSE(f.TownFRM.EffectivelyVisible());
  Idle(1000);  // the marker settles on its tile
  Cost map = Idle(5000);
  EXPECT_EQ(map.frameWakes, 0);
  EXPECT_EQ(map.presented, 0);
}

}  // namespace
}  // namespace korvessa::testing

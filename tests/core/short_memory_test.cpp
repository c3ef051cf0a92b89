// The game on a machine that runs out of memory: a window that cannot be
// built ends the game with one line and a failing status, never a splash
// that cannot be left or a screen with no window; a handler that runs out
// in play is skipped with one line, and the game goes on; a sound that cannot
// be started stops no quit and no save, and a save that cannot be made leaves
// the slot as it was and says so.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/route.h"
#include "core/save_slot.h"
#include "tests/support/alloc_faults.h"
#include "tests/support/file_faults.h"
#include "tests/support/game_fixture.h"
#include "tests/support/lines_of.h"
#include "tests/support/show_faults.h"

namespace korvessa::testing {
namespace {

using namespace plat;

long Count(const std::vector<std::string>& lines, const std::string& part) {
  return std::count_if(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// Some `samples` points from 0 to `last`, spread evenly, both ends included.
std::vector<long> Spread(long last, long samples) {
  std::vector<long> at;
  for (long k = 0; k < samples; ++k) at.push_back(last * k / (samples - 1));
  return at;
}

class ShortMemory : public GameTest {
 protected:
  // Runs `steps` with memory for `allowed` more allocations and none after;
  // what escapes is returned (empty when nothing did), and stderr in `err`.
  template <class Steps>
  std::string RunShort(long allowed, Steps steps, std::string& err) {
    std::string escaped;
    ::testing::internal::CaptureStderr();
    {
      AllocationLimit limit(allowed);
      try {
        steps();
      } catch (const std::exception& e) {
        escaped = e.what();
      }
    }
    err = ::testing::internal::GetCapturedStderr();
    return escaped;
  }

  // The game ended for a window that could not be built: that one line is
  // its last, and it says which window.
  void ExpectEndedFor(const char* window, const std::string& err) {
    EXPECT_EQ(App().Status(), 1);
    const std::vector<std::string> lines = LinesOf(err);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(Count(lines, "cannot go on"), 1) << err;
    EXPECT_NE(lines.back().find(std::string(window) + " could not be built, and the game cannot go on"),
              std::string::npos)
        << err;
  }
};

TEST_F(ShortMemory, TheStartReachesTheMainMenuOrEndsWithOneLineWhereverMemoryRunsOut) {
  const long before = AllocationsMade();
  StartToMainMenu();
  const long needed = AllocationsMade() - before;
  ASSERT_GT(needed, 1000);

  int ended = 0, reached = 0;
  for (long n : Spread(needed, 60)) {
    SCOPED_TRACE("after " + std::to_string(n) + " of " + std::to_string(needed) + " allocations");
    SetUp();
    std::string err;
    EXPECT_EQ(RunShort(n, [&] {
                G().Start();
                Advance(850);
              }, err),
              "");
    if (App().Ended()) {
      ++ended;
      // Nothing half built is left: the window that failed is gone whole.
      EXPECT_EQ(G().LoadedMainWindow(), nullptr);
      ExpectEndedFor(G().LoadedSplash() ? "the main window" : "the splash window", err);
      if (n == 0) {
        EXPECT_EQ(G().LoadedSplash(), nullptr);
      }
    } else {
      ++reached;
      EXPECT_EQ(App().Status(), 0);
      ASSERT_NE(G().LoadedMainWindow(), nullptr) << err;
      EXPECT_EQ(App().FrontWindow(), &F().win);
      EXPECT_TRUE(F().MainMenu.EffectivelyVisible());
    }
    if (HasFailure()) break;
  }
  // The points fall both within the windows' build and after it.
  EXPECT_GT(ended, 0);
  EXPECT_GT(reached, 0);
}

// The new game hides the main window before the movie window shows: that
// window not built would leave no window on show at all.
TEST_F(ShortMemory, TheNewGameGoesOnToTheMovieOrEndsWithOneLineWhereverMemoryRunsOut) {
  auto toTheLastPress = [&] {
    StartToMainMenu();
    bench::FillInCharacter(App(), F());
  };
  SetUp();
  ASSERT_NO_FATAL_FAILURE(toTheLastPress());
  const long before = AllocationsMade();
  Release(F().CharOk);
  Advance(100);
  const long needed = AllocationsMade() - before;
  ASSERT_NE(G().LoadedMovieWindow(), nullptr);
  ASSERT_EQ(App().FrontWindow(), &G().LoadedMovieWindow()->win);

  int ended = 0, shown = 0;
  for (long n : Spread(needed, 40)) {
    SCOPED_TRACE("after " + std::to_string(n) + " of " + std::to_string(needed) + " allocations");
    SetUp();
    ASSERT_NO_FATAL_FAILURE(toTheLastPress());
    std::string err;
    EXPECT_EQ(RunShort(n, [&] {
                Release(F().CharOk);
                Advance(100);
              }, err),
              "");
    if (App().Ended()) {
      ++ended;
      EXPECT_EQ(G().LoadedMovieWindow(), nullptr);
      ExpectEndedFor("the movie window", err);
    } else {
      // The press was skipped and the sheet is still up, or the movie plays.
      EXPECT_EQ(App().Status(), 0);
      ASSERT_NE(App().FrontWindow(), nullptr) << err;
      shown += G().LoadedMovieWindow() != nullptr;
    }
    if (HasFailure()) break;
  }
  EXPECT_GT(ended, 0);
  EXPECT_GT(shown, 0);
}

// Out of memory in play, a handler is skipped with its one line, as ever, and
// the game does not end for it: the same press works once there is room. The
// press's click sound, which cannot be started either, is one line more.
TEST_F(ShortMemory, AHandlerThatRunsOutInPlayIsSkippedAndTheGameGoesOn) {
  StartToMainMenu();
  Form1& f = F();
  std::string err;
  EXPECT_EQ(RunShort(0, [&] { PressAndRelease(f.LoadBtn); }, err), "");
  EXPECT_FALSE(App().Ended());
  EXPECT_EQ(App().Status(), 0);
  const std::vector<std::string> lines = LinesOf(err);
  EXPECT_EQ(lines.size(), 2u) << err;
  EXPECT_EQ(Count(lines, "korvessa: cannot play \\Sound\\Sfx\\p: std::bad_alloc"), 1) << err;
  EXPECT_EQ(Count(lines, "korvessa: a handler failed: std::bad_alloc"), 1) << err;
  EXPECT_EQ(Message(), "");

  PressAndRelease(f.LoadBtn);
  EXPECT_EQ(Message(), "Нет сохраненной игры.");
}

// Every way out of the game, each with every allocation of its click sounds
// (and of the credits' music) refused: the game ends all the same, and the
// sounds that could not be started are one line between them.
TEST_F(ShortMemory, AQuitQuitsWhenNoSoundCanBeStarted) {
  struct Way {
    const char* name;
    std::function<void()> before, quit;
  };
  auto toTheMenu = [&] { StartToMainMenu(); };
  auto toTheGameScreen = [&] {
    StartOnGameScreen();
    S().HP = 20;
  };
  const Way ways[] = {
      {"\"Выход\" on the main menu", toTheMenu, [&] { PressAndRelease(F().B4); }},
      {"\"Выход\" after the credits", toTheMenu,
       [&] {
         PressAndRelease(F().B3);
         Advance(3000);
         Click(G().LoadedSplash()->win.Client());
         PressAndRelease(F().B4);
       }},
      {"the game screen's exit, then \"Да\"", toTheGameScreen,
       [&] {
         PressAndRelease(F().GameScreenExitBtn);
         Click(F().Yea);
       }},
      {"the game screen's exit, dead after a fight", toTheGameScreen,
       [&] {
         S().HP = 0;
         PressAndRelease(F().GameScreenExitBtn);
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    SetUp();
    way.before();
    ::testing::internal::CaptureStderr();
    long refused = 0;
    {
      ShowWorkWithoutMemory sounds(ShowWork::Sound);
      way.quit();
      refused = sounds.Refused();
    }
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_GT(refused, 0) << "no sound was tried";
    EXPECT_TRUE(App().Ended());
    EXPECT_EQ(App().Status(), 0);
    const std::vector<std::string> lines = LinesOf(err);
    ASSERT_EQ(lines.size(), 1u) << err;
    EXPECT_EQ(lines[0].rfind("korvessa: cannot play ", 0), 0u) << err;
  }
}

class ShortMemorySaving : public ShortMemory {
 protected:
  void SetUp() override {
    ShortMemory::SetUp();
    StartOnGameScreen();
    S().SceneNo = 9;
  }
  std::string Slot() { return ReadBytes(folder_ / "Slot.sav"); }
  // Names of files beside the slot that a write left behind.
  std::vector<std::string> Leftovers() {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder_))
      if (e.path().filename().string().rfind("Slot.sav.", 0) == 0) names.push_back(e.path().filename());
    return names;
  }
};

TEST_F(ShortMemorySaving, ASaveSavesWhenItsClickSoundCannotBeStarted) {
  S().Money = 4321;
  ShowWorkWithoutMemory sounds(ShowWork::Sound);
  PressAndRelease(F().GameScreenSaveBtn);
  EXPECT_GT(sounds.Refused(), 0);
  SlotRead saved = ParseSlot(Slot(), GameState{});
  ASSERT_EQ(saved.verdict, SlotVerdict::Ok);
  EXPECT_EQ(saved.loaded.Money, 4321);
  EXPECT_NE(F().MsgBoxLbl.Caption.find("* Игра успешно сохранена."), std::string::npos);
}

// Wherever memory runs out in the save, the slot holds the new game whole or
// the old one untouched, with nothing left beside it; a save that did not
// happen says so in the box, and in its one line.
TEST_F(ShortMemorySaving, ASaveThatRunsOutSavesOrSaysItCouldNotAndLeavesTheSlotAsItWas) {
  S().Money = 1000;
  PressAndRelease(F().GameScreenSaveBtn);
  const std::string old = Slot();
  ASSERT_EQ(ParseSlot(old, GameState{}).loaded.Money, 1000);

  S().Money = 1001;
  Press(F().GameScreenSaveBtn);
  const long before = AllocationsMade();
  Release(F().GameScreenSaveBtn);
  const long needed = AllocationsMade() - before;
  ASSERT_GT(needed, 10);

  int saved = 0, refused = 0;
  for (long n = 0; n <= needed; ++n) {
    SCOPED_TRACE("after " + std::to_string(n) + " of " + std::to_string(needed) + " allocations");
    WriteBytes(folder_ / "Slot.sav", old);
    F().MisgBox.Visible = false;
    S().Money = static_cast<int>(2000 + n % 30000);
    Press(F().GameScreenSaveBtn);
    std::string err;
    EXPECT_EQ(RunShort(n, [&] { Release(F().GameScreenSaveBtn); }, err), "");
    EXPECT_FALSE(App().Ended());
    EXPECT_EQ(Leftovers(), std::vector<std::string>{});
    const std::string now = Slot();
    if (now == old) {
      ++refused;
      EXPECT_EQ(Message(), "Не удалось записать игру. Прежнее сохранение не тронуто.");
      EXPECT_EQ(err, "korvessa: the game is not saved: not enough memory\n");
    } else {
      ++saved;
      SlotRead read = ParseSlot(now, GameState{});
      EXPECT_EQ(read.verdict, SlotVerdict::Ok);
      EXPECT_EQ(read.loaded.Money, S().Money);
      EXPECT_EQ(Message(), "");
    }
    if (HasFailure()) break;
  }
  EXPECT_GT(saved, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace korvessa::testing

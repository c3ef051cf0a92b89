// The way from the main menu to the world map, as the player goes it, shared
// by the idle-cost tool, the benchmarks of the busy screens and the tests.
#pragma once

#include <string_view>

#include "core/form1.h"
#include "core/game.h"
#include "platform/app.h"

namespace korvessa::bench {

// A new character, as a player makes one: a name, a stat (caption index
// 7..11), and the three skill points on the weapon skill; the sheet's button
// is pressed, not yet released. MakeCharacter releases it too. The tests
// make their characters this way too.
inline void FillInCharacter(plat::App& app, Form1& f, std::string_view name = "Ким", int statIndex = 8) {
  auto pressAndRelease = [&](const plat::Control& c) {
    app.PressOn(c);
    app.ReleaseOn(c);
  };
  app.MoveOver(f.B1);
  pressAndRelease(f.B1);
  app.ClickOn(f.YourName);
  for (int i = 0; i < 3; ++i) app.InjectKey(plat::kKeyBack);
  app.Type(name);
  pressAndRelease(f.SkillLbl[statIndex]);
  for (int i = 0; i < 3; ++i) pressAndRelease(f.SkillLbl[0]);
  app.MoveOver(f.CharOk);
  app.PressOn(f.CharOk);
}

inline void MakeCharacter(plat::App& app, Form1& f, std::string_view name = "Ким", int statIndex = 8) {
  FillInCharacter(app, f, name, statIndex);
  app.ReleaseOn(f.CharOk);
}

// The map as the intro hands over to it, with the marker's first walk to the
// outpost under way; the movie window already gone.
inline void SetOutOnMap(Game& game) {
  Form1& f = game.MainWindow();
  game.ShowMainWindow();
  for (auto& [i, tile] : f.Tile.Cells()) tile->Enabled = false;
  f.MapFrm.Visible = true;
  f.MapFrmBox.Visible = true;
  f.MapTimer.Start();
}

// The intro is a film of its own; this takes up where it hands over to the
// map, with the marker's first walk to the outpost.
inline void StartFirstWalk(Game& game) {
  game.UnloadMovieWindow();
  SetOutOnMap(game);
}

// The marker stands on the outpost, ready to be pressed.
inline bool MarkerStanding(Form1& f) { return f.LocPicture.Enabled && !f.MapTimer.Enabled(); }

inline void PressMarker(plat::App& app, Form1& f) {
  app.MoveOver(f.LocPicture);
  app.PressOn(f.LocPicture);
  app.ReleaseOn(f.LocPicture);
}

}  // namespace korvessa::bench

// The way from the main menu to the world map, as the player goes it, shared
// by the idle-cost tool and the benchmarks of the busy screens.
#pragma once

#include "core/form1.h"
#include "core/game.h"
#include "platform/app.h"

namespace korvessa::bench {

// A new character, as a player makes one: a name, a stat, three skill points.
inline void MakeCharacter(plat::App& app, Form1& f) {
  app.MoveOver(f.B1);
  app.PressOn(f.B1);
  app.ReleaseOn(f.B1);
  app.ClickOn(f.YourName);
  for (int i = 0; i < 3; ++i) app.InjectKey(plat::kKeyBack);
  app.Type("Ким");
  app.ClickOn(f.SkillLbl[8]);
  for (int i = 0; i < 3; ++i) app.ClickOn(f.SkillLbl[0]);
  app.MoveOver(f.CharOk);
  app.PressOn(f.CharOk);
  app.ReleaseOn(f.CharOk);
}

// The intro is a film of its own; this takes up where it hands over to the
// map, with the marker's first walk to the outpost.
inline void StartFirstWalk(Game& game) {
  game.UnloadMovieWindow();
  Form1& f = game.MainWindow();
  game.ShowMainWindow();
  for (auto& [i, tile] : f.Tile.Cells()) tile->Enabled = false;
  f.MapFrm.Visible = true;
  f.MapFrmBox.Visible = true;
  f.MapTimer.Start();
}

// The marker stands on the outpost, ready to be pressed.
inline bool MarkerStanding(Form1& f) { return f.LocPicture.Enabled && !f.MapTimer.Enabled(); }

inline void PressMarker(plat::App& app, Form1& f) {
  app.MoveOver(f.LocPicture);
  app.PressOn(f.LocPicture);
  app.ReleaseOn(f.LocPicture);
}

}  // namespace korvessa::bench

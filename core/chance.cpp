// The counters that are the game's only chance: the 1 ms timer steps them, and
// whatever handler runs next reads where they stand.
#include "core/form1.h"

namespace korvessa {

void Form1::CasinoTimer_Timer() {
  GameState& s = gs;
  s.Roll10 += 1;
  if (s.Roll10 == 11) s.Roll10 = 1;
  // A counter below its range climbs into it; one above a lowered top restarts.
  for (int i = 1; i <= 2; ++i) {
    s.EnemyDmgRoll[i] += 1;
    if (s.EnemyDmgRoll[i] >= s.EnemyDmgMax[i] + 1) s.EnemyDmgRoll[i] = s.EnemyDmgMin[i];
  }
  s.WeaponDmgRoll += 1;
  if (s.WeaponDmgRoll >= s.WeaponDmgMax + 1) s.WeaponDmgRoll = s.WeaponDmgMin;
  s.EncounterRoll += 1;
  if (s.EncounterRoll >= s.EncounterRollEnd) s.EncounterRoll = s.EncounterRollMin;
}

}  // namespace korvessa

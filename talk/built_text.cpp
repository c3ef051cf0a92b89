/*
 * Puts the text a builder makes from the game state into the speaker's label.
 */
#include "talk/built_text.h"

#include "core/form1.h"

namespace korvessa::talk {

void SetSpeakerLine(Form1& f, TextOf build) { f.NPCTalkLbl.Caption = build(f.gs); }

}  // namespace korvessa::talk

// The conversation panel: the speaker's line over five reply slots, and the
// barter panel that opens inside it.
#include "core/form1.h"
#include "talk/engine.h"

namespace korvessa {

using namespace plat;

void Form1::DesignTalk() {
  TalkNodes = &talk::GameNodes();

  // Designed in twips of the main window; the panel itself measures in pixels.
  TalkFRM.Move(Px(210), Px(210), Px(6435), Px(4395));
  TalkFRM.ScaleMode = Scale::Pixels;
  TalkFRM.BackColor = kBlack;
  TalkFRM.Visible = false;
  TalkFRM.MouseMove = [this](const MouseEvent&) { TalkFRM_MouseMove(); };

  NPCTalkLbl.Move(Px(120), Px(120), Px(6135), Px(1575));
  NPCTalkLbl.ForeColor = Rgb(0, 255, 0);
  NPCTalkLbl.Transparent = true;
  NPCTalkLbl.Font = SansBold();

  for (int i = 0; i <= 4; ++i) {
    auto& p = win.Add<Label>(TalkFRM, "Phrase", i);
    p.Move(Px(120), Px(1920 + 480 * i), Px(6135), Px(495));
    p.ForeColor = 0x0000C0C0;  // &H0000C0C0&
    p.Transparent = true;
    p.Font = SansBold();
    p.Click = [this](int index) { Phrase_Click(index); };
    p.MouseMove = [this](const MouseEvent& e) { Phrase_MouseMove(e.index); };
    Phrase.Add(p);
  }

  BarterFRM.ZOrder(0);  // over the reply slots while it is shown
  BarterFRM.Move(Px(120), Px(1920), Px(6135), Px(2175));
  BarterFRM.ScaleMode = Scale::Twips;
  BarterFRM.BackColor = kBlack;
  BarterFRM.Visible = false;
  // The barter panel's "Название:" caption puts the reply colours back.
  BarterNameCaption.MouseMove = [this](const MouseEvent&) { Label2_MouseMove(); };
}

}  // namespace korvessa

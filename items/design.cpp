// The inventory sheet, the inventory button of the game screen, the barter
// panel's lists and the container sheet. Only cell 0 of each item list is
// made here; the main window's load adds the others below it.
#include "core/form1.h"

namespace korvessa {

using namespace plat;

namespace {
constexpr Color kGreen = Rgb(0, 255, 0);
constexpr Color kGrey = 0x00808080;         // &H00808080&
// The lowest byte of a colour holds red, so this is half-strength red and green with no blue: a
// dark yellow.
constexpr Color kDoneCaption = 0x00008080;  // &H00008080&

// Gives a label the look shared by both sheets and the barter panel. The caption is taken by value
// and moved in, so a literal and a built string both fit. The font is set here as well, so a
// caller that wants another size must set it after this call.
void Text(Label& l, int left, int top, int width, int height, std::string caption,
          Align align = Align::Left, Color color = kGreen) {
  l.Move(left, top, width, height);
  l.Caption = std::move(caption);
  l.ForeColor = color;
  l.Transparent = true;
  l.Font = SansBold();
  l.Alignment = align;
}

void GreenLine(Line& l, int x1, int y1, int x2, int y2) {
  l.X1 = x1;
  l.Y1 = y1;
  l.X2 = x2;
  l.Y2 = y2;
  l.BorderColor = kGreen;
}

// A black list panel in twips.
void ListPanel(PictureBox& p, int left, int top, int width, int height) {
  p.Move(left, top, width, height);
  p.BackColor = kBlack;
}
}  // namespace

// Cell 0 of each of the five lists is created in its panel and added to its list here.
// DesignContainers sets handlers on YourShelfInv[0] and ShelfInv[0], so it has to run after this
// method.
void Form1::DesignItems() {
  // Arrows and list cells: the up and down arrows show Pics(6) and Pics(7)
  // released; item cells are 825 x 690 (an item picture of 55 x 46 pixels).
  auto arrow = [this](PictureBox& a, int left, int top, int releasedPic) {
    // At 15 twips to the pixel an arrow measures 15 x 12 pixels.
    a.Move(left, top, 225, 180);
    a.SetPicture(Pics[releasedPic].Picture());
  };
  // Shared by the inventory and container sheets, which have the same size and place, so Done sits
  // at the same spot on both.
  auto doneButton = [this](PictureBox& button, Label& caption) {
    button.Move(1680, 2730, 390, 390);
    button.AutoSize = true;
    button.SetPicture(Pics[0].Picture());
    Text(caption, 2160, 2760, 900, 375, "Done", Align::Left, kDoneCaption);
    // Must follow Text, which sets the default SansBold() and would undo the larger size.
    caption.Font = SansBold(12);
  };

  // ---- the inventory sheet
  InvFRM.Move(480, 480, 6000, 3255);
  InvFRM.Visible = false;
  doneButton(InvExitBtn, InvExitCaption);
  // Rows are 720 twips apart and a cell is 690 high, so three rows fit into 2175: the third starts
  // at 1440 and ends at 2130. InvDown_MouseUp takes that 1440 as its lower stop.
  ListPanel(Picture3, 720, 360, 4695, 2175);
  auto& inv = win.Add<PictureBox>(Picture3, "Inv", 0);
  // Top has to start at 0, because the scroll handlers test for exact values: cell 0 at 0, cell 30
  // at 1440. With rows 720 apart cell 30 starts at 21600 and reaches 1440 after 28 steps; a start
  // that is no multiple of 720 would slip past both stops.
  inv.Move(120, 0, 825, 690);
  Inv.Add(inv);
  arrow(InvUp, 1320, 120, 6);
  arrow(InvDown, 1320, 360, 7);
  Text(HandCaption, 1440, 1080, 1200, 255, "В руке:");
  HandSlot.Move(1440, 1320, 825, 690);
  // The stars stand until InvBtn is pressed; FillInventoryScreen then writes the free slots and
  // the money here.
  Text(ItemDescription, 2520, 120, 2055, 1935, "***");
  GreenLine(InvLine, 1200, 120, 1200, 2160);

  // The position is converted from twips, 2580 and 4920 giving 172 and 328, while 40 x 19 is
  // already in pixels.
  InvBtn.Move(Px(2580), Px(4920), 40, 19);
  InvBtn.AutoSize = true;
  InvBtn.SetPicture(Pics[2].Picture());

  // ---- the barter panel's design (BarterFRM measures in twips)
  auto& yours = win.Add<Image>(BarterFRM, "YourBarterInv", 0);
  yours.Move(120, 0, 825, 690);
  YourBarterInv.Add(yours);
  auto& offer = win.Add<Image>(BarterFRM, "NPCBarterInv", 0);
  offer.Move(5160, 0, 825, 690);
  NPCBarterInv.Add(offer);
  arrow(YBarterInvUp, 1200, 120, 6);
  arrow(YBarterInvDown, 1200, 360, 7);
  arrow(HBarterInvUp, 4680, 120, 6);
  arrow(HBarterInvDown, 4680, 360, 7);
  Text(SellBtn, 1560, 240, 1455, 255, "Продать", Align::Right, kGrey);
  Text(BuyBtn, 3240, 240, 1455, 255, "Купить", Align::Left, kGrey);
  SellBtn.Enabled = false;
  BuyBtn.Enabled = false;
  SellBuySlot.Move(1320, 960, 825, 690);
  Text(BarterNameCaption, 2280, 960, 1080, 255, "Название:");
  Text(BarterPriceCaption, 2280, 1200, 1080, 255, "Цена:");
  Text(BarterMoneyCaption, 2280, 1440, 1080, 255, "У тебя:");
  Text(BuySellItemName, 3360, 960, 1575, 255, "");
  Text(BuySellCostLbl, 3360, 1200, 1575, 255, "");
  Text(BSMoney, 3360, 1440, 1575, 255, "");
  Text(BarterOkBtn, 1200, 1920, 3735, 255, "Ok", Align::Center);
  // Each row is x1, y1, x2, y2. The verticals at 1080 and 5040 fence off the two item lists, and
  // the horizontal at 720 parts the sell and buy captions from the details of the item.
  const int barterLines[3][4] = {{1080, 120, 1080, 2160}, {5040, 120, 5040, 2160}, {1200, 720, 4920, 720}};
  for (int i = 0; i <= 2; ++i) {
    auto& l = win.Add<Line>(BarterFRM, "BarterLine", i);
    GreenLine(l, barterLines[i][0], barterLines[i][1], barterLines[i][2], barterLines[i][3]);
    BarterLine.Add(l);
  }

  // ---- the container sheet's design
  ShelfTakerFRM.Move(480, 480, 6000, 3255);
  ShelfTakerFRM.Visible = false;
  doneButton(ShelfExitBtn, ShelfExitCaption);
  ListPanel(ShelfPanel, 720, 360, 4695, 2175);
  auto& mine = win.Add<PictureBox>(ShelfPanel, "YourShelfInv", 0);
  mine.Move(120, 0, 825, 690);
  YourShelfInv.Add(mine);
  auto& shelf = win.Add<PictureBox>(ShelfPanel, "ShelfInv", 0);
  // This list does not scroll by moving its cells as the player's does. They stay in place, and
  // ShelfInv_Click adds gs.ShelfScroll to the cell index to find the slot.
  shelf.Move(3720, 0, 825, 690);
  ShelfInv.Add(shelf);
  arrow(YourShelfInvUP, 1320, 120, 6);
  arrow(YourShelfInvDOWN, 1320, 360, 7);
  arrow(ShelfInvUP, 3120, 120, 6);
  arrow(ShelfInvDOWN, 3120, 360, 7);
  for (int i = 0; i <= 1; ++i) {
    auto& l = win.Add<Line>(ShelfPanel, "ShelfLine", i);
    const int x = i == 0 ? 1200 : 3480;
    GreenLine(l, x, 120, x, 2160);
    ShelfLine.Add(l);
  }

  // ---- handlers of the inventory screen
  InvBtn.MouseDown = [this](const MouseEvent&) { InvBtn_MouseDown(); };
  // Both halves are needed: the press fills the sheet with the current items, and the release
  // shows it.
  InvBtn.MouseUp = [this](const MouseEvent&) { InvBtn_MouseUp(); };
  // Set on cell 0 before the load copies it, so every cell answers.
  inv.Click = [this](int index) { Inv_Click(index); };
  inv.DblClick = [this](int index) { Inv_DblClick(index); };
  HandSlot.Click = [this](int) { HandSlot_Click(); };
  // The press shows picture 8 and InvUp_MouseUp puts picture 6 back, so an arrow wired for one
  // event alone would keep the wrong picture.
  InvUp.MouseDown = [this](const MouseEvent&) { PressButton(InvUp, 8); };
  InvUp.MouseUp = [this](const MouseEvent&) { InvUp_MouseUp(); };
  InvDown.MouseDown = [this](const MouseEvent&) { PressButton(InvDown, 9); };
  InvDown.MouseUp = [this](const MouseEvent&) { InvDown_MouseUp(); };
  InvExitBtn.MouseDown = [this](const MouseEvent&) { PressButton(InvExitBtn, 1); };
  // Besides hiding the sheet, the release runs ApplyHandWeapon, which carries a changed hand
  // weapon over to the battle timer, sound and animations.
  InvExitBtn.MouseUp = [this](const MouseEvent&) { InvExitBtn_MouseUp(); };

  AddictTimer.Tick = [this] { AddictTimer_Timer(); };

  // ---- handlers of the barter panel (set on cell 0 of each list before the
  // load copies it)
  yours.Click = [this](int index) { YourBarterInv_Click(index); };
  offer.Click = [this](int index) { NPCBarterInv_Click(index); };
  SellBtn.Click = [this](int) { SellBtn_Click(); };
  BuyBtn.Click = [this](int) { BuyBtn_Click(); };
  BarterOkBtn.Click = [this](int) { BarterOkBtn_Click(); };
  YBarterInvUp.MouseDown = [this](const MouseEvent&) { PressButton(YBarterInvUp, 8); };
  YBarterInvUp.MouseUp = [this](const MouseEvent&) { YBarterInvUp_MouseUp(); };
  YBarterInvDown.MouseDown = [this](const MouseEvent&) { PressButton(YBarterInvDown, 9); };
  YBarterInvDown.MouseUp = [this](const MouseEvent&) { YBarterInvDown_MouseUp(); };
  HBarterInvUp.MouseDown = [this](const MouseEvent&) { PressButton(HBarterInvUp, 8); };
  HBarterInvUp.MouseUp = [this](const MouseEvent&) { HBarterInvUp_MouseUp(); };
  HBarterInvDown.MouseDown = [this](const MouseEvent&) { PressButton(HBarterInvDown, 9); };
  HBarterInvDown.MouseUp = [this](const MouseEvent&) { HBarterInvDown_MouseUp(); };
  SellBtn.MouseMove = [this](const MouseEvent&) { SellBtn_MouseMove(); };
  BuyBtn.MouseMove = [this](const MouseEvent&) { BuyBtn_MouseMove(); };
  BarterOkBtn.MouseMove = [this](const MouseEvent&) { BarterOkBtn_MouseMove(); };
  BarterFRM.MouseMove = [this](const MouseEvent&) { BarterFRM_MouseMove(); };
}

}  // namespace korvessa

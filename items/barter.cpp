// The barter panel inside the conversation: the player's slots on the left,
// the trader's offer on the right. A click picks an item and shows its name
// and price; the player then sells his own or buys the trader's. The offer
// never runs out, and what the player sells does not join it.
#include "core/form1.h"
#include "items/catalogue.h"

namespace korvessa {

using namespace plat;

namespace {

constexpr Color kGreen = Rgb(0, 255, 0);
constexpr Color kYellow = 0x0000FFFF;      // &H0000FFFF&
constexpr Color kButtonFace = 0x00C0C0C0;  // a switched-off button: the classic button face
constexpr int kRow = 720;                  // one list row, in twips
constexpr int kLastVisibleTop = 1440;      // the third visible row
constexpr int kSelling = 1, kBuying = 2;

void SwitchOn(Label& button) {
  button.ForeColor = kGreen;
  button.Enabled = true;
}

void SwitchOff(Label& button) {
  button.ForeColor = kButtonFace;
  button.Enabled = false;
}

// Hovering lights only a button that is on; a switched-off one stays grey
// rather than looking as if it could be pressed.
void Tint(Label& button, Color color) {
  if (button.Enabled) button.ForeColor = color;
}

void ScrollBy(const ControlArray<Image>& list, int twips) {
  for (auto& [k, cell] : list.Cells()) cell->Top += twips;
}

}  // namespace

void Form1::YourBarterInv_Click(int index) {
  gs.BarterSide = kSelling;
  if (index < 0 || index > 30 || gs.InvItems[index] == 0) return;
  gs.BarterItem = gs.InvItems[index];
  SellBuySlot.SetPicture(YourBarterInv[index].Picture());
  gs.BarterSlot = index;
  SwitchOff(BuyBtn);
  SwitchOn(SellBtn);
  ShowBarterPrice();
}

void Form1::NPCBarterInv_Click(int index) {
  gs.BarterSide = kBuying;
  if (index < 0 || index > 10 || gs.TraderStock[index] == 0) return;
  gs.BarterItem = gs.TraderStock[index];
  SellBuySlot.SetPicture(NPCBarterInv[index].Picture());
  gs.BarterSlot = index;
  SwitchOff(SellBtn);
  SwitchOn(BuyBtn);
  ShowBarterPrice();
}

void Form1::ShowBarterPrice() {
  // With nothing picked the last price and name stay and are worked on again.
  if (const Item* item = FindItem(gs.BarterItem)) {
    gs.BarterPrice = item->price;
    BuySellItemName.Caption = item->tradeName;
  }
  const int bonus = gs.TradeBonus;
  if (gs.BarterSide == kSelling) {
    // A third of the base, and the bonus on top only while that stays under
    // the whole base; a negative bonus always counts.
    const int third = gs.BarterPrice / 3;
    gs.BarterPrice = third;
    if (third + bonus < 3 * third) gs.BarterPrice = third + bonus;
  } else if (gs.BarterSide == kBuying) {
    gs.BarterPrice = gs.BarterPrice - bonus;
    if (gs.BarterPrice <= 0) gs.BarterPrice = 1;
  }
  BuySellCostLbl.Caption = "$" + std::to_string(gs.BarterPrice);
}

void Form1::SellBtn_Click() {
  const int slot = gs.BarterSlot;
  // The keys of the game screen and the inventory sheet stay usable while
  // the panel is open; a slot that no longer holds the priced item is not
  // sold, or the player would lose another thing, or be paid for nothing.
  const bool stillThere = slot >= 0 && slot <= 30 && gs.BarterItem != 0 && gs.InvItems[slot] == gs.BarterItem;
  if (stillThere) {
    gs.InvItems[slot] = 0;
    gs.InvRounds[slot] = 0;
    RefreshItemLists();
    gs.Money += gs.BarterPrice;
  }
  SellBuySlot.ClearPicture();
  gs.BarterSlot = 0;
  gs.BarterItem = 0;
  BuySellItemName.Caption = "";
  BuySellCostLbl.Caption = "";
  SwitchOff(SellBtn);
  SwitchOff(BuyBtn);
  BSMoney.Caption = "$" + std::to_string(gs.Money);
}

void Form1::BuyBtn_Click() {
  if (gs.Money < gs.BarterPrice) {
    NPCTalkLbl.Caption = "Прости, приятель, но у тебя нехватает денег.";
    return;
  }
  // Bought goods come unloaded, not with the rounds of the last container move.
  if (!GiveItem(gs.BarterItem, 0)) return;  // no room: nothing paid
  gs.Money -= gs.BarterPrice;
  NPCTalkLbl.Caption = "Отлично. Что нибудь еще?";
  SellBuySlot.ClearPicture();
  gs.BarterSlot = 0;
  gs.BarterItem = 0;
  BuySellItemName.Caption = "";
  gs.BarterPrice = 0;
  BuySellCostLbl.Caption = "";
  SwitchOff(SellBtn);
  SwitchOff(BuyBtn);
  BSMoney.Caption = "$" + std::to_string(gs.Money);
}

void Form1::BarterOkBtn_Click() {
  // The other cells line up under their first at the next redraw of the lists.
  YourBarterInv[0].Top = 0;
  NPCBarterInv[0].Top = 0;
  gs.BarterItem = 0;
  SellBuySlot.SetPicture(InvPic[0].Picture());
  BuySellItemName.Caption = "";
  SwitchOff(BuyBtn);
  SwitchOff(SellBtn);
  gs.BarterPrice = 0;
  BuySellCostLbl.Caption = "";
  ShowBarterPrice();
  ReturnFromBarter();
}

void Form1::YBarterInvUp_MouseUp() {
  ReleaseButton(YBarterInvUp, 6);
  if (YourBarterInv[0].Top != 0) ScrollBy(YourBarterInv, kRow);
}

void Form1::YBarterInvDown_MouseUp() {
  ReleaseButton(YBarterInvDown, 7);
  if (YourBarterInv[30].Top != kLastVisibleTop) ScrollBy(YourBarterInv, -kRow);
}

void Form1::HBarterInvUp_MouseUp() {
  ReleaseButton(HBarterInvUp, 6);
  if (NPCBarterInv[0].Top != 0) ScrollBy(NPCBarterInv, kRow);
}

void Form1::HBarterInvDown_MouseUp() {
  ReleaseButton(HBarterInvDown, 7);
  if (NPCBarterInv[10].Top != kLastVisibleTop) ScrollBy(NPCBarterInv, -kRow);
}

void Form1::SellBtn_MouseMove() {
  Tint(SellBtn, kYellow);
  Tint(BuyBtn, kGreen);
}

void Form1::BuyBtn_MouseMove() {
  Tint(BuyBtn, kYellow);
  Tint(SellBtn, kGreen);
}

void Form1::BarterOkBtn_MouseMove() { Tint(BarterOkBtn, kYellow); }

void Form1::BarterFRM_MouseMove() {
  Tint(SellBtn, kGreen);
  Tint(BuyBtn, kGreen);
  Tint(BarterOkBtn, kGreen);
}

}  // namespace korvessa

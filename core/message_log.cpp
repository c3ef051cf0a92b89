// The message log on the game screen, the message box and the quit question.
#include "core/form1.h"

namespace korvessa {

void Form1::Log(std::string_view entry) {
  MsgBoxLbl.Caption += entry;
  MsgBoxLbl.Caption += "\r\n";
  TrimLog();
}

void Form1::TrimLog() {
  // Positions count characters (as the log holds Cyrillic text, UTF-8
  // sequences count as one), from 1.
  const std::string& text = MsgBoxLbl.Caption;
  int chars = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++chars;
  gs.LogLen = chars;
  gs.LogStarCount = 0;
  size_t secondStar = std::string::npos;
  int position = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if ((c & 0xC0) == 0x80) continue;
    ++position;
    if (c == '*') {
      ++gs.LogStarCount;
      if (position >= 2 && secondStar == std::string::npos) secondStar = i;
    }
  }
  gs.LoopIdx = chars + 1;
  gs.LogChar = text.empty() ? "" : text.substr(text.size() - 1);
  if (gs.LogStarCount > 2 && secondStar != std::string::npos) {
    gs.LogKeepLen = 0;
    for (size_t i = secondStar; i < text.size(); ++i)
      if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++gs.LogKeepLen;
    MsgBoxLbl.Caption = text.substr(secondStar);
  }
}

void Form1::ShowMessage(std::string_view text) {
  // Into the room the box keeps (see DesignMessageBox): no copy is made first.
  MsgBoxMsg.Caption.assign(text);
  MisgBox.Visible = true;
}

void Form1::Image1_Click() { MisgBox.Visible = false; }

void Form1::AskQuit() {
  // The question first: out of memory for it, the game screen is left as it
  // was, not shut off behind a question that never shows.
  YNMsg.Caption = "Вы точно хотите выйти?";
  gs.EncounterPending = 0;
  GameBox.Enabled = false;
  ExitBox.Visible = true;
  gs.QuitAsked = kTrue;
}

}  // namespace korvessa

#include "talk/host_files.h"

#include "core/form1.h"
#include "core/save_slot.h"
#include "platform/files.h"

namespace korvessa::talk {

bool ListFile(Form1& f, const FileListing& listing) {
  GameState& s = f.gs;
  s.ListingText = std::string(listing.heading) + "\r\n";
  plat::TextReader file(listing.path, kListingLimit);
  if (!file.Ok() || file.Eof()) {
    s.ListingText += listing.missing;
  } else {
    do {
      std::string value = file.ReadValue();
      // A cut that split a letter would make the last value no UTF-8, and
      // all of it would then show as Windows-1251.
      if (file.Eof() && file.Cut()) value.resize(WithoutSplitLetter(value).size());
      // Read as the save reads a player's name: a value that is no UTF-8 is
      // Windows-1251, as an old autoexec.bat would be.
      s.ListingLine = NameLineToUtf8(value);
      s.ListingText += s.ListingLine;
    } while (!file.Eof());
  }
  f.NPCTalkLbl.Caption = s.ListingText;
  return true;
}

bool CopyFile(Form1& f, const FileCopy& copy) {
  if (!plat::CopyFileReplacing(copy.from, copy.to, kCopyLimit)) {
    f.Log(copy.failed);
    return false;
  }
  f.Log(copy.done);
  if (copy.blankSlot >= 0) f.Phrase[copy.blankSlot].Caption.clear();
  return true;
}

}  // namespace korvessa::talk

// Files beside the program: case-insensitive lookup, the sequential reads, and
// writes that never leave a half-written file in place of the old one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/files.h"

using namespace plat;
namespace fs = std::filesystem;

namespace {

struct Files : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("korvessa-files-" + std::to_string(::getpid()));
  void SetUp() override {
    fs::create_directories(dir / "Sound" / "Music");
    SetProgramFolder(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  void Write(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
  }
};

TEST_F(Files, LookupsIgnoreLetterCase) {
  Write(dir / "Sound" / "Music" / "Den.wav", "x");
  for (const char* name : {"\\Sound\\Music\\Den.wav", "\\sound\\music\\den.wav",
                           "\\SOUND\\MUSIC\\DEN.WAV"}) {
    auto p = ResolveExisting(name);
    ASSERT_TRUE(p) << name;
    EXPECT_EQ(*p, dir / "Sound" / "Music" / "Den.wav");
  }
  // The program's folder may lead the path, as AppPath() + "\..." does.
  EXPECT_TRUE(ResolveExisting(AppPath() + "\\sound\\Music\\den.WAV"));
  EXPECT_FALSE(ResolveExisting("\\Sound\\Music\\Klamath1.wav"));
  EXPECT_FALSE(ResolveExisting("\\Sound\\Music"));  // a folder is no file
  // A write goes to the file that is there, whatever case it is named with.
  EXPECT_EQ(ResolveForWrite("\\SOUND\\music\\DEN.wav"), dir / "Sound" / "Music" / "Den.wav");
  EXPECT_EQ(ResolveForWrite("\\Slot.sav"), dir / "Slot.sav");
}

TEST_F(Files, ValuesEndAtCommasOrLineEnds) {
  Write(dir / "t.txt", "  12 ,-7\r\n\"a, b\",x y\r\nlast\nno end");
  TextReader in("\\t.txt");
  ASSERT_TRUE(in.Ok());
  EXPECT_EQ(in.ReadValue(), "12");
  EXPECT_EQ(in.ReadValue(), "-7");
  EXPECT_EQ(in.ReadValue(), "a, b");
  EXPECT_EQ(in.ReadValue(), "x y");
  EXPECT_EQ(in.ReadValue(), "last");
  EXPECT_FALSE(in.Eof());
  EXPECT_EQ(in.ReadValue(), "no end");
  EXPECT_TRUE(in.Eof());
  EXPECT_EQ(in.ReadValue(), "");  // reading past the end gives nothing, not a crash
}

TEST_F(Files, WholeLinesKeepCommasQuotesAndBlanks) {
  Write(dir / "t.txt", " Ким, \"Ёж\" \r\n\r\nlf only\nend");
  TextReader in("\\t.txt");
  EXPECT_EQ(in.ReadLine(), " Ким, \"Ёж\" ");
  EXPECT_EQ(in.ReadLine(), "");
  EXPECT_EQ(in.ReadLine(), "lf only");
  EXPECT_FALSE(in.Eof());
  EXPECT_EQ(in.ReadLine(), "end");
  EXPECT_TRUE(in.Eof());
  TextReader none("\\missing.txt");
  EXPECT_FALSE(none.Ok());
  EXPECT_TRUE(none.Eof());
}

TEST_F(Files, WriterReplacesTheTargetOnlyOnCommit) {
  Write(dir / "Slot.sav", "old\r\n");
  {
    TextWriter out("\\Slot.sav");
    ASSERT_TRUE(out.Ok());
    out.PrintLine("#marker");
    out.PrintNumber(-5);
    // Not committed: the old file stays and no temporary file is left behind.
  }
  EXPECT_EQ(*ReadWholeFile("\\Slot.sav"), "old\r\n");
  EXPECT_FALSE(fs::exists(dir / "Slot.sav.tmp"));
  {
    TextWriter out("\\Slot.sav");
    out.PrintLine("#marker");
    out.PrintNumber(-5);
    EXPECT_TRUE(out.Commit());
  }
  EXPECT_EQ(*ReadWholeFile("\\Slot.sav"), "#marker\r\n-5\r\n");
}

TEST_F(Files, AWriteThatCannotHappenSaysSoAndKeepsTheOldFile) {
  Write(dir / "Slot.sav", "old\r\n");
  fs::create_directories(dir / "Slot.sav.tmp");  // the temporary name is blocked
  TextWriter out("\\Slot.sav");
  out.PrintLine("new");
  EXPECT_FALSE(out.Commit());
  EXPECT_EQ(*ReadWholeFile("\\Slot.sav"), "old\r\n");
}

TEST_F(Files, CopyReplacesTheTarget) {
  Write(dir / "a.txt", "story\r\n");
  Write(dir / "b.txt", "older and longer\r\n");
  EXPECT_TRUE(CopyFileReplacing("\\A.TXT", "\\b.txt"));
  EXPECT_EQ(*ReadWholeFile("\\b.txt"), "story\r\n");
  EXPECT_FALSE(CopyFileReplacing("\\none.txt", "\\b.txt"));
  EXPECT_EQ(*ReadWholeFile("\\b.txt"), "story\r\n");
}

}  // namespace

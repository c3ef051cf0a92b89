// A font that cannot be opened for the moment says which file and why, and
// is opened when next asked for; the text it draws then is as ever.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <string>

#include "platform/app.h"
#include "tests/support/file_faults.h"

using namespace plat;

namespace {

TEST(FontFaults, AFontThatCannotBeOpenedSaysWhichAndWhyAndIsTriedAgain) {
  const char* const bold[] = {"/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
                              "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"};
  const char* first = nullptr;
  for (const char* path : bold)
    if (!first && ::access(path, R_OK) == 0) first = path;
  if (!first) GTEST_SKIP() << "no bold font installed";
  // A size no other text asks for, so the font is opened here first.
  const Font odd{"MS Sans Serif", 23.25, true};

  ::testing::internal::CaptureStderr();
  int shortOfFiles[2] = {-1, -1};
  {
    korvessa::testing::NoMoreFiles limit;
    for (int& w : shortOfFiles) w = MeasureText(odd, "Жук");
  }
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(shortOfFiles[0], 0);
  EXPECT_EQ(shortOfFiles[1], 0);
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find(std::string("cannot open the font ") + first), std::string::npos) << err;
  EXPECT_NE(err.find(std::to_string(FontPixelSize(odd)) + " pixels"), std::string::npos) << err;
  EXPECT_EQ(err.find("installed"), std::string::npos) << err;

  // With files to be had again, the same ask opens it.
  ::testing::internal::CaptureStderr();
  const int width = MeasureText(odd, "Жук");
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_GT(width, 20);
  EXPECT_EQ(width, MeasureText(odd, "Жук"));
}

}  // namespace

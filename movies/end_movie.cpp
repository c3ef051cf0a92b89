// The end movie: the elder's thanks under the slavers' camp, a figure coming
// down out of the sky over an animated background, the flash, the pictures
// of what followed, then the credits.
#include <cmath>

#include "core/form1.h"
#include "core/game.h"
#include "movies/form2.h"
#include "movies/intro_form.h"

namespace korvessa {

using namespace plat;

namespace {

// What a script step changes: the elder's line (nullptr leaves it as it is)
// and the picture of the scene (nullptr leaves it). Steps not listed change
// nothing; the steps with more to do are handled beside the table.
struct EndStep {
  int step;
  const char* line;
  const char* picture;
};
const EndStep kEndSteps[] = {
    {1, "Хвала тебе! О, храбрый незнакомец.", nullptr},
    {2, "", nullptr},
    {3, "Ты посеял надежду в наши души. Жители Арройо никогда не забудут этого дня.", nullptr},
    {5, "", nullptr},
    {6, "Я, старейшина Арройо, от имени всего нашего племини, благодарю тебя.", nullptr},
    {8, "", nullptr},
    {9, "Люди нашего племини не забывают добра. Как только Избранный вернется с ГЕКК,", nullptr},
    {11, "Ты будешь щедро одарен.", nullptr},
    {12, "", nullptr},
    {13, "Еще раз спасибо тебе, Спаситель. Пусть духи добра всегда охраняют тебя.", nullptr},
    {15, "", nullptr},
    {16, "Это еще что за...", nullptr},
    {17, "", "\\Gfx\\ndes2"},
    {99, nullptr, "\\Gfx\\ndes"},
    {101, nullptr, "\\Gfx\\arbrd"},
    {150, nullptr, "\\Gfx\\arbrd2"},
    {151, nullptr, "\\Gfx\\arbrd3"},
    {152, nullptr, "\\Gfx\\arbrd3"},
    {153, nullptr, "\\Gfx\\arbrd4"},
    {154, nullptr, "\\Gfx\\arbrd5"},
};

constexpr int kLandedStep = 98;
constexpr int kCreditsStep = 169;

int Whole(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

void IntroForm::LoadEndMovie() {
  PlayingEndMovie = true;
  for (PictureBox* p : {&picMask, &picMan, &picSource}) {
    p->AutoRedraw = true;
    p->AutoSize = true;
    p->BorderStyle = false;
    p->ScaleMode = Scale::Twips;
    p->Visible = false;
  }
  picDestination.AutoRedraw = true;
  picDestination.AutoSize = true;
  picDestination.ScaleMode = Scale::Twips;

  PutPicture();
  const PictureRef& man = picMan.Picture();
  if (man && !man->missing) {
    ManWidth = man->Width();
    ManHeight = man->Height();
  }
  ManX = 45;
  ManY = -150;
  DrawPicture();  // with no fall yet the sprite stays above the top
  FallStep = 10;
  StartEndMovie();
}

void IntroForm::StartEndMovie() {
  L2.Visible = false;
  DieSound.SetSoundFile("\\Sound\\Music\\07desert.wav");
  DieSound.SetSoundRepeat(999);
  DieSound.PlaySound();

  IntroAnime.AnimBackColor = kBlack;
  IntroPic.LoadPicture("\\Gfx\\Maps\\ZadeCamp2");
  IntroAnime.SetAnimBackground("");
  IntroAnime.LoadAnimation("\\Gfx\\MARobedS1");
  IntroAnime.Move(112, 128);
  IntroAnime.AnimRepeat = true;
  IntroAnime.PlayAnimation();  // the elder moves on his own until the scene changes

  Image1[3].Move(48, 208);
  SetFigure(Image1[3], "\\Gfx\\HMCmbtSmgS");
  SetFigure(Image1[2], "\\Gfx\\NMWarS1");
  Image1[2].Top = 120;
  IntroAnime.Visible = true;
  Image1[3].Visible = true;
  Image1[2].Visible = true;

  picDestination.LoadPicture("\\Gfx\\b1");
  CommanderDialog.Move(48, 64);
  EndMovieBeginTimer.Start();
}

void IntroForm::EndMovieBeginTimer_Timer() {
  EndMovieStep += 1;
  const int step = EndMovieStep;
  for (const EndStep& s : kEndSteps) {
    if (s.step != step) continue;
    if (s.line) CommanderDialog.Caption = s.line;
    if (s.picture) IntroPic.LoadPicture(s.picture);
  }
  switch (step) {
    case 15:
      // The cast sound cuts the music off; it plays once.
      DieSound.SetSoundFile("\\Gfx\\HMcast");
      DieSound.PlaySound();
      DieSound.SetSoundRepeat(1);
      CommanderDialog.Move(96, 216);
      CommanderDialog.Alignment = Align::Left;
      break;
    case 17:
      IntroAnime.Visible = false;
      for (auto& [i, im] : Image1.Cells()) im->Visible = false;
      picDestination.Visible = true;
      EndMovieTimer.Start();  // the descent
      break;
    case 100:  // the flash
      EndMovieBeginTimer.SetInterval(100);
      PipSound.SetSoundFile("\\Sound\\Sfx\\bom");
      PipSound.SetSoundRepeat(1);
      PipSound.PlaySound();
      picDestination.Visible = false;
      EndMovieTimer.Stop();
      IntroPic.ClearPicture();
      IntroPic.BackColor = kWhite;
      break;
    case 150:
      EndMovieTimer.Stop();
      break;
    case kCreditsStep: {
      EndMovieBeginTimer.Stop();  // the script ends here
      Form2& credits = game.Splash();
      credits.StartCredits();
      game.UnloadMainWindow();
      credits.win.Show();
      win.Hide();
      break;
    }
    default:
      break;
  }
}

// ---- the descent, one frame every 50 ms

void IntroForm::EndMovieTimer_Timer() {
  if (FallStep != 2) FallStep -= 1;
  BackFrame += ManY != 0 ? 2 : 1;
  if (BackFrame > 4) BackFrame = 1;
  const std::string frame = "\\Gfx\\b" + std::to_string(BackFrame);
  picDestination.LoadPicture(frame);
  picSource.LoadPicture(frame);
  PutPicture();
  DrawPicture();
}

void IntroForm::PutPicture() {
  picMan.LoadPicture("\\Gfx\\MAVer");
  picMask.LoadPicture("\\Gfx\\MAVerMsk");
}

void IntroForm::ComposeSprite() {
  const int x = Whole(ManX), y = Whole(ManY), w = Whole(ManWidth), h = Whole(ManHeight);
  Surface& dst = picDestination.Image();
  // The clean background under the sprite, then a hole where the figure goes
  // (the mask is black over the figure), then the figure into the hole (the
  // sprite is white around it).
  BitBlt(dst, x, y, w, h, picSource.Image(), x, y, RasterOp::SrcCopy);
  BitBlt(dst, x, y, w, h, picMask.Image(), 0, 0, RasterOp::MergePaint);
  BitBlt(dst, x, y, w, h, picMan.Image(), 0, 0, RasterOp::SrcAnd);
}

void IntroForm::DrawPicture() {
  if (ManY == 0 && ManLanded == kFalse) {
    ManLanded = kTrue;
    ComposeSprite();
    PutPicture();
    // At rest: a pause of 5 s, then the flash.
    EndMovieBeginTimer.Stop();
    EndMovieBeginTimer.SetInterval(5000);
    EndMovieStep = kLandedStep;
    EndMovieBeginTimer.Start();
  }
  if (ManY > 0)
    ManY = 0;
  else if (ManY < 0)
    ManY += FallStep;
  ComposeSprite();
  picDestination.Refresh();
}

}  // namespace korvessa

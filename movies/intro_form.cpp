/*
 * Sets up the movie window and then chooses which of two movies runs in it. The constructor places
 * the controls, fills Image1 and binds the timer, key, mouse and animation events to handlers.
 * Load comes afterwards: it reads the main window's LK label and goes to the end movie or the
 * intro, both played in this one window.
 */
#include "movies/intro_form.h"

#include "core/form1.h"
#include "core/game.h"

namespace korvessa {

using namespace plat;

IntroForm::IntroForm(Game& g) : game(g), win(g.app, "IntroForm") {
  win.Client().BackColor = kBlack;
  win.Client().ScaleMode = Scale::Pixels;
  win.Client().LoadPicture("\\Gfx\\Ui\\IntroForm");
  win.MouseIcon = "\\Gfx\\Ui\\Cursor";

  IntroPic.Move(14, 66, 429, 293);
  IntroPic.BackColor = kBlack;
  IntroPic.ScaleMode = Scale::Pixels;
  // App drops key and mouse events for a disabled control, so IntroPic_KeyDown cannot run until
  // the picture is enabled.
  IntroPic.Enabled = false;

  IntroAnime.Move(112, 64, 224, 92);
  IntroAnime.Visible = false;
  // The intro starts its animations itself, at the moments the script says.
  IntroAnime.AutoPlay = false;

  const int place[5][2] = {{72, 96}, {120, 104}, {16, 104}, {48, 128}, {152, 88}};
  for (int i = 0; i <= 4; ++i) {
    // IntroPic is the parent, so the places above count from its corner and not from the window's.
    auto& im = win.Add<Image>(IntroPic, "Image1", i);
    // The size a figure has until a picture gives it its own.
    im.Move(place[i][0], place[i][1], 48, 68);
    im.Visible = false;
    Image1.Add(im);
  }

  const Font font = SansBold();
  CommanderDialog.Move(104, 24, 161, 57);
  CommanderDialog.ForeColor = Rgb(255, 255, 0);
  CommanderDialog.Alignment = Align::Center;
  CommanderDialog.Transparent = true;
  CommanderDialog.Font = font;

  L1.Move(0, 136, 433, 17);
  L1.ForeColor = Rgb(0, 255, 0);
  L1.Alignment = Align::Center;
  L1.Transparent = true;
  L1.Font = font;

  L2.Move(376, 264, 41, 17);
  L2.Caption = "[Enter]";
  L2.Visible = false;
  L2.ForeColor = Rgb(0, 64, 0);
  L2.Alignment = Align::Right;
  L2.Transparent = true;
  L2.Font = font;

  // The texts lie above the figures.
  for (Label* l : {&CommanderDialog, &L1, &L2}) l->ZOrder(0);

  picDestination.Move(14, 66, 429, 293);
  picDestination.Visible = false;
  picDestination.AutoSize = true;
  picDestination.AutoRedraw = true;
  for (PictureBox* p : {&picMan, &picMask, &picSource}) {
    p->Visible = false;
    p->AutoSize = true;
    p->AutoRedraw = true;
  }

  PipSound.SetSoundRepeat(999);
  DieSound.SetSoundRepeat(1);
  for (MediaPlayer* p : {&PipSound, &DieSound}) p->SetVolume(-600);

  // These lambdas hold this, so the form must stay at the address where it was built.
  IntroPic.KeyDown = [this](int key, int shift) { IntroPic_KeyDown(key, shift); };
  IntroPic.MouseMove = [this](const MouseEvent&) { IntroPic_MouseMove(); };
  win.Client().MouseMove = [this](const MouseEvent&) { IntroForm_MouseMove(); };
  IntroAnime.FrameShown = [this](int) { IntroAnime_FrameShown(); };
  IntroAnime.AnimationDone = [this](int) { IntroAnime_AnimationDone(); };
  Timer1.Tick = [this] { Timer1_Timer(); };
  Timer2.Tick = [this] { Timer2_Timer(); };
  Timer3.Tick = [this] { Timer3_Timer(); };
  EnterTimer.Tick = [this] { EnterTimer_Timer(); };
  EndMovieBeginTimer.Tick = [this] { EndMovieBeginTimer_Timer(); };
  EndMovieTimer.Tick = [this] { EndMovieTimer_Timer(); };
}

void IntroForm::SetFigure(Image& im, const char* path) {
  im.LoadPicture(path);
  const PictureRef& pic = im.Picture();
  // A placeholder leaves the size alone: 48 by 68 from the constructor, or that of the last
  // picture that loaded.
  if (pic && !pic->missing) {
    im.Width = pic->Width();
    im.Height = pic->Height();
  }
}

void IntroForm::Load() {
  // Winning writes 100 into the Luck label just before it shows this window.
  const Form1* main = game.LoadedMainWindow();
  // With no main window loaded there is no label to read, and the intro runs.
  if (main && Form1::LabelNumber(main->LK) == 100)
    LoadEndMovie();
  else
    StartIntro();
}

}  // namespace korvessa

// The intro: typed captions, the briefing at the base stepped with Enter, the
// evening camp, the night attack and the survivor's aftermath, then the map.
#include <algorithm>
#include <optional>

#include "core/form1.h"
#include "core/game.h"
#include "core/letters.h"
#include "movies/intro_form.h"

namespace korvessa {

using namespace plat;

namespace {

struct Spot {
  int left, top;
};

// The commander's lines of the base briefing, by Enter press; a line may move
// the speech to another speaker.
struct BriefingLine {
  const char* text;
  std::optional<Spot> at;
};
const BriefingLine kBriefing[] = {
    {nullptr, {}},
    {"Вы - Рейнджеры Новой Клифорнии.", {}},
    {"Здесь из вас сделают настоящих парней, сражающихся за свободу и правду.", {}},
    {"Это всем понято?", {}},
    {"Сэр, да, сэр!", Spot{8, 56}},  // the recruits answer
    {"Вам выпал отличный шанс проявить себя в реальном деле.", Spot{88, 32}},
    {"Я думаю это послужит вам отличной тренеровкой.", {}},
    {"Только что мы получили информацию...", {}},
    {"... о разгроме гильдии работорговцев  в Дене.", {}},
    {"Теперь эти недоноски рассыпались по всему северо-западу.", {}},
    {"Задача нашего отряда - уничтожить крысят до того, как они восстановятся.", {}},
    {"Путь от НКР до нашего северо-западного аванпоста неблизкий.", {}},
    {"Всем как следует отдохнуть. Выходим на рассвете...", {}},
};
constexpr int kLastBriefingLine = 12;

const char* const kCampCaption = "12.08.2241. Camp in Desert... 9:00 p.m.";
const char* const kMorningCaption = "13.08.2241. Camp in Desert... 4:30 a.m.";

// The survivor's lines, one step every 3 s; nullptr leaves the speech as it is.
struct Size {
  int width, height;
};
struct AftermathLine {
  const char* text;
  std::optional<Spot> at;
  std::optional<Size> size;
};
const AftermathLine kAftermath[] = {
    {nullptr, {}, {}},
    {nullptr, {}, {}},
    {nullptr, {}, {}},
    {"Черт! Мои ребра...", Spot{216, 50}, {}},
    {"", {}, {}},
    {"Вроде все на месте...", {}, {}},
    {nullptr, {}, {}},
    {"Коготь смерти ушел. Наверное подумал, что я уже труп.", Spot{210, 27}, Size{161, 80}},
    {"", {}, {}},
    {"Как же мне теперь добраться до аванпоста?...", {}, {}},
    {"", {}, {}},
    {"Эге... Кажется у командира где-то была карта.", {}, {}},
    {"", {}, {}},
};
constexpr int kHandOverStep = 13;

// The prompt's pulse: a second of light, half a second dark.
constexpr Color kBlink[16] = {
    0,
    Rgb(0, 64, 0),
    Rgb(0, 128, 0),
    Rgb(0, 192, 0),
    Rgb(0, 255, 0),
    Rgb(128, 255, 128),
    Rgb(192, 255, 192),
    Rgb(128, 255, 128),
    Rgb(0, 255, 0),
    Rgb(0, 192, 0),
    Rgb(0, 128, 0),
    Rgb(0, 64, 0),
    Rgb(0, 64, 0),
    Rgb(0, 64, 0),
    Rgb(0, 64, 0),
    Rgb(0, 64, 0),
};

}  // namespace

void IntroForm::StartIntro() {
  PipSound.SetSoundFile("\\Sound\\Sfx\\p2");
  DieSound.SetSoundFile("\\Sound\\Sfx\\dethclaw3");
  TypedText = "New California Republic. 2.07.2241. Ranger Base.";
  Timer1.Start();
  PipSound.PlaySound();
}

// ---- the typewriter

void IntroForm::Timer1_Timer() {
  if (TypedText.empty()) {
    // Nothing to type (the end movie shares this window).
    Timer1.Stop();
    return;
  }
  // Letters, not bytes: a caption is typed one letter per tick.
  TypedLen += 1;
  if (TypedLen == static_cast<int>(Letters(TypedText))) {
    TypedLen = 0;
    L1.Caption = TypedText;
    PipSound.StopSound();
    Timer1.Stop();
    Timer2.Start();
  } else {
    L1.Caption = std::string(FirstLetters(TypedText, std::max(0, int(TypedLen))));
  }
}

void IntroForm::StartCaption(std::string text) {
  IntroPic.Enabled = false;
  ShowActors(false);
  CommanderDialog.Caption.clear();
  PipSound.PlaySound();
  IntroPic.ClearPicture();
  L2.Visible = false;
  TypedText = std::move(text);
  Timer1.Start();
}

// ---- the scenes after each caption

void IntroForm::PlaceRecruits() {
  for (int i = 0; i <= 3; ++i) SetFigure(Image1[i], "\\Gfx\\hmis1");  // the recruits
  SetFigure(Image1[4], "\\Gfx\\hmis2");                               // the commander
}

void IntroForm::ShowActors(bool visible) {
  for (ActorIndex = 0; ActorIndex <= 4; ActorIndex += 1) Image1[ActorIndex].Visible = visible;
}

void IntroForm::Timer2_Timer() {
  switch (BriefingStep) {
    case 0:  // the base
      L1.Caption.clear();
      IntroPic.LoadPicture("\\Gfx\\Maps\\I1");
      PlaceRecruits();
      if (Form1* main = game.LoadedMainWindow())
        main->Music.SetSoundFile("\\Sound\\Music\\16follow.wav");
      CommanderDialog.Caption = "Итак, сопли пустыни, отныне я - ваш командир...";
      ShowActors(true);
      // The picture takes the keys only once the mouse has been over it.
      IntroPic.Enabled = true;
      L2.Visible = true;
      EnterTimer.Start();
      Timer2.Stop();
      break;
    case 13:  // the evening camp
      L1.Caption.clear();
      IntroPic.LoadPicture("\\Gfx\\Maps\\I2");
      CommanderDialog.Caption = "Очередной привал, молокососы. Завтра подьем в шесть утра...";
      PlaceRecruits();
      ShowActors(true);
      IntroPic.Enabled = true;
      IntroPic.SetFocus();
      L2.Visible = true;
      EnterTimer.Start();
      Timer2.Stop();
      break;
    case 14:  // the attack
      L1.Caption.clear();
      IntroPic.Enabled = false;
      IntroPic.LoadPicture("\\Gfx\\Maps\\I2");
      CommanderDialog.Caption.clear();
      Image1[0].Move(16, 120);
      SetFigure(Image1[0], "\\Gfx\\hmis22");
      Image1[1].Move(16, 232);
      SetFigure(Image1[1], "\\Gfx\\hmis23");
      for (int i : {2, 3}) {
        Image1[i].Move(0, 0);
        Image1[i].ClearPicture();
      }
      Image1[4].Move(144, 184);
      SetFigure(Image1[4], "\\Gfx\\hmis21");
      CommanderDialog.Move(152, 48, 161, 17);
      CommanderDialog.Caption = "Командир... А-а-гр...";
      ShowActors(true);
      IntroAnime.LoadAnimation("\\Gfx\\Hmis24");
      IntroAnime.Visible = true;
      IntroAnime.PlayAnimation();  // the attack lasts one pass
      L2.Visible = false;
      EnterTimer.Stop();
      Timer2.Stop();
      break;
    default:
      break;
  }
}

// ---- the briefing, one line per Enter

void IntroForm::IntroPic_KeyDown(int keyCode, int shift) {
  (void)shift;
  if (keyCode != kKeyReturn) return;
  BriefingStep += 1;
  AdvanceBriefing();
}

void IntroForm::AdvanceBriefing() {
  const int step = BriefingStep;
  if (step >= 1 && step <= kLastBriefingLine) {
    if (step == 4) {
      PipSound.SetSoundFile("\\Sound\\Sfx\\sys");
      PipSound.SetSoundRepeat(1);
      PipSound.PlaySound();
    } else if (step == 5) {
      // Back to the typewriter for the captions still to come.
      PipSound.SetSoundFile("\\Sound\\Sfx\\p2");
      PipSound.StopSound();
      PipSound.SetSoundRepeat(999);
    }
    const BriefingLine& line = kBriefing[step];
    if (line.at) CommanderDialog.Move(line.at->left, line.at->top);
    CommanderDialog.Caption = line.text;
  } else if (step == 13) {
    StartCaption(kCampCaption);
  } else if (step == 14) {
    StartCaption(kMorningCaption);
  }
}

void IntroForm::IntroPic_MouseMove() {
  if (IntroPic.Enabled) IntroPic.SetFocus();
}

void IntroForm::IntroForm_MouseMove() {
  if (IntroPic.Enabled) IntroPic.SetFocus();
}

void IntroForm::EnterTimer_Timer() {
  BlinkStep += 1;
  if (BlinkStep > 15) BlinkStep = 1;
  L2.ForeColor = kBlink[BlinkStep];
}

// ---- the attack and the aftermath

void IntroForm::IntroAnime_FrameShown() {
  if (PlayingEndMovie) return;
  if (AftermathStep == 0 && IntroAnime.AnimFrame() == 6) DieSound.PlaySound();  // the roar
  if (AftermathStep == 4 && IntroAnime.AnimFrame() == 4) IntroAnime.StopAnimation();
}

void IntroForm::IntroAnime_AnimationDone() {
  if (PlayingEndMovie || AftermathStep != 0) return;
  ShowActors(false);
  IntroAnime.Visible = false;
  CommanderDialog.Caption.clear();
  IntroPic.ClearPicture();
  if (Form1* main = game.LoadedMainWindow()) main->Music.StopSound();
  Timer3.Start();
}

void IntroForm::Timer3_Timer() {
  AftermathStep += 1;
  const int step = AftermathStep;
  if (step == kHandOverStep) {
    HandOverToMap();
    return;
  }
  if (step < 1 || step > kHandOverStep - 1) return;
  switch (step) {
    case 1:
      IntroAnime.LoadAnimation("\\Gfx\\Hmis99");
      IntroAnime.Move(248, 68);
      break;
    case 2:
      if (Form1* main = game.LoadedMainWindow())
        main->Music.SetSoundFile("\\Sound\\Music\\07desert.wav");
      IntroPic.LoadPicture("\\Gfx\\Maps\\I2");
      ShowActors(true);
      IntroAnime.Visible = true;
      break;
    case 4:
    case 6:
      // At 4 the survivor stirs and stops at frame 4; at 6 he gets up.
      IntroAnime.PlayAnimation();
      break;
    default:
      break;
  }
  const AftermathLine& line = kAftermath[step];
  if (line.at) CommanderDialog.Move(line.at->left, line.at->top);
  if (line.size) {
    CommanderDialog.Width = line.size->width;
    CommanderDialog.Height = line.size->height;
  }
  if (line.text) CommanderDialog.Caption = line.text;
}

void IntroForm::HandOverToMap() {
  win.Hide();
  if (Form1* main = game.LoadedMainWindow()) {
    game.ShowMainWindow();
    for (auto& [i, tile] : main->Tile.Cells()) tile->Enabled = false;
    main->MapFrm.Visible = true;
    main->MapFrmBox.Visible = true;
    main->MapTimer.Start();  // the marker's first walk, to the outpost
  }
  CommanderDialog.Caption.clear();
  // Last: the window goes once this handler has returned.
  game.UnloadMovieWindow();
}

}  // namespace korvessa

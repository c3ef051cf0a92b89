/*
 * Runs one window in two modes. First a caption fades in from black on Timer1, and the end of the
 * fade opens the main window. Later StartCredits turns the same window into a credits roll, moved
 * by Timer2 until the text has left the top. A click in either mode stops both timers and goes to
 * the main window.
 */
#include "movies/form2.h"

#include <algorithm>

#include "core/form1.h"
#include "core/game.h"
#include "movies/intro_form.h"

namespace korvessa {

using namespace plat;

// One entry is one line on screen; the empty strings are blank lines that space the groups.
const char* const Form2::kCredits[] = {
    "Korvessa II",
    "full version 1.00",
    "",
    "Автор идеи, программирование",
    "Мастерская «Полынь»",
    "",
    "Художники",
    "Кисть пустоши",
    "Угольный карандаш",
    "Пиксель у костра",
    "",
    "Художники-аниматоры",
    "Кадр за кадром",
    "Ночная смена мастерской",
    "",
    "Музыка",
    "Мелодии пустыни, сложенные машиной сборки",
    "Городские напевы того же синтезатора",
    "",
    "Аудио эффекты",
    "Выстрелы и шаги из звукового станка",
    "Спасибо его создателям за терпение к нашим пожеланиям",
    "",
    "Альфа Тестирование",
    "Дежурные по аванпосту",
    "Все, кто прошел пустыню дважды",
    "",
    "Альфа Дебагинг",
    "Бессонные ночи",
    "",
    "Спасибо всем, кто ждал проекта. ",
    "",
    "Отдельное спасибо за поддержку",
    "",
    "Клуб любителей пустошей - pustosh.example",
    "Отдельно - хранителю архива карт",
    "",
    "Форум караванщиков - caravan.example",
    "Тому, кто нашел первую ошибку",
    "И тому, кто нашел последнюю",
    "",
    "Радио Северо-Запада - nw-radio.example",
    "Ведущему ночного эфира",
    "",
    "Библиотека старого мира - archive.example",
    "",
    "Лига пустынных рейнджеров - rangers.example",
    "Всем, кто держит аванпосты",
    "",
    "",
    "",
    "Следите за обновлениями",
    "polyn.example",
    "Мастерская «Полынь»",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "Скоро: новая история из пустыни",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "Большую часть этой игры написал кофе.",
};

// The header declares the array without a bound, so its size can be taken only after the
// definition above.
int Form2::CreditLines() { return static_cast<int>(std::size(kCredits)); }

Form2::Form2(Game& g) : game(g), win(g.app, "Form2") {
  win.Client().BackColor = kBlack;
  win.Client().LoadPicture("\\Gfx\\Ui\\Splash");
  win.MouseIcon = "\\Gfx\\Ui\\Cursor";

  Label1.Move(2520, 5640, 2055, 255);
  Label1.Caption = "Представляет...";
  Label1.Alignment = Align::Center;
  Label1.Font = Font{"MS Sans Serif", 8.25, true};
  // Black on black hides the caption until the first Timer1 tick colours it.
  Label1.ForeColor = kBlack;
  Label1.BackColor = kBlack;

  castlabel.Move(1680, 6240, 3735, 14280);
  castlabel.Visible = false;
  castlabel.Alignment = Align::Center;
  castlabel.Transparent = true;
  castlabel.ForeColor = 0x00FFFF00;  // &H00FFFF00&
  castlabel.Font = Font{"MS Sans Serif", 8.25, true};
  std::string text;
  for (int i = 0; i < CreditLines(); ++i) {
    // The break goes before each line but the first, so the text neither starts nor ends with an
    // extra one.
    if (i) text += "\r\n";
    text += kCredits[i];
  }
  castlabel.Caption = text;
  // The label holds the whole text, so that its last line scrolls up and out
  // of the window like the first; at the game's font metrics the text runs
  // past the design height.
  const int textHeight = MeasureTextHeight(castlabel.Font, text, castlabel.PixelRect().w, true);
  // The measured height is in pixels and the label's in twips. Timer2_Timer uses this height to
  // decide when the scroll is over.
  castlabel.Height = std::max(castlabel.Height, textHeight * kTwipsPerPixel);

  Sound1.SetSoundRepeat(1);
  Sound1.SetVolume(-600);

  Timer1.Tick = [this] { Timer1_Timer(); };
  Timer2.Tick = [this] { Timer2_Timer(); };
  win.Client().Click = [this](int) { Form2_Click(); };
  castlabel.Click = [this](int) { Form2_Click(); };
}

void Form2::Load() {
  Sound1.SetSoundFile("\\sound\\sfx\\bom");
  Sound1.PlaySound();
}

void Form2::Timer1_Timer() {
  FadeBlue += 2;
  FadeGreen += 3;
  FadeColor = Rgb(0, std::min(FadeGreen, 255), std::min(FadeBlue, 255));
  Label1.ForeColor = FadeColor;
  // Green gets there first: after 85 ticks it is 255 while blue is 170, so the caption ends at
  // Rgb(0, 255, 170).
  if (FadeGreen >= 255) {
    Timer1.Stop();
    game.ShowMainWindow();
  }
}

void Form2::StartCredits() {
  // A fade still running would otherwise open the main window over the credits.
  Timer1.Stop();
  Timer2.Start();
  castlabel.Visible = true;
  castlabel.Top = win.Client().Height - 120;
  Label1.Visible = false;
}

void Form2::Timer2_Timer() {
  // At one tick per 100 ms this is 400 twips a second; the design height of 14280 alone takes 357
  // ticks, about 36 s.
  castlabel.Top -= 40;
  // Once the last line has left the window there is nothing more to move.
  if (castlabel.Top + castlabel.Height < 0) Timer2.Stop();
}

void Form2::Form2_Click() {
  Timer1.Stop();
  Timer2.Stop();
  // The main window may not be loaded, as after the end movie, which unloads it before showing the
  // credits.
  if (Form1* f = game.LoadedMainWindow()) f->Music.StopSound();
  game.UnloadMovieWindow();
  game.ShowMainWindow();
}

}  // namespace korvessa

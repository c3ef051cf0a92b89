// The movie window: the intro between character creation and the map, and the
// end movie when the game is won.
#pragma once

#include <string>

#include "core/int16.h"
#include "platform/app.h"

namespace korvessa {

class Game;

class IntroForm {
 public:
  explicit IntroForm(Game& game);
  IntroForm(const IntroForm&) = delete;
  IntroForm& operator=(const IntroForm&) = delete;
  Game& game;
  plat::Window win;

  // IntroForm.Load: the end movie when the main window's Luck label reads
  // 100, the intro otherwise.
  void Load();

  // ===== the scene (pixels of the window)
  plat::PictureBox& IntroPic = win.Add<plat::PictureBox>(nullptr, "IntroPic");
  plat::AniGif& IntroAnime = win.Add<plat::AniGif>(IntroPic, "IntroAnime");
  plat::ControlArray<plat::Image> Image1;  // 0..4 the figures of a scene
  plat::Label& CommanderDialog = win.Add<plat::Label>(IntroPic, "CommanderDialog");
  plat::Label& L1 = win.Add<plat::Label>(IntroPic, "L1");
  plat::Label& L2 = win.Add<plat::Label>(IntroPic, "L2");

  // ===== the end movie's surfaces: picDestination lies over the top of IntroPic
  plat::PictureBox& picDestination = win.Add<plat::PictureBox>(nullptr, "picDestination");
  plat::PictureBox& picMan = win.Add<plat::PictureBox>(picDestination, "picMan");
  plat::PictureBox& picMask = win.Add<plat::PictureBox>(picDestination, "picMask");
  plat::PictureBox& picSource = win.Add<plat::PictureBox>(nullptr, "picSource");

  // ===== timers and sound players
  plat::Timer& Timer1 = win.AddTimer("Timer1", 100, true, plat::Ticks::OnTime);  // the typewriter
  plat::Timer& Timer2 = win.AddTimer("Timer2", 1000, false, plat::Ticks::OnTime);
  plat::Timer& Timer3 = win.AddTimer("Timer3", 3000, false, plat::Ticks::OnTime);
  plat::Timer& EnterTimer = win.AddTimer("EnterTimer", 100, false, plat::Ticks::OnTime);
  plat::Timer& EndMovieBeginTimer =
      win.AddTimer("EndMovieBeginTimer", 3000, false, plat::Ticks::OnTime);
  plat::Timer& EndMovieTimer = win.AddTimer("EndMovieTimer", 50, false, plat::Ticks::OnTime);
  plat::MediaPlayer& PipSound = win.AddPlayer("PipSound");
  plat::MediaPlayer& DieSound = win.AddPlayer("DieSound");

  // ===== the intro's own state
  std::string TypedText;
  I16 TypedLen;
  I16 BriefingStep;
  I16 BlinkStep;
  I16 AftermathStep;
  I16 ActorIndex;

  // ===== the end movie's own state
  double ManWidth = 0, ManHeight = 0;
  double ManX = 0;
  double ManY = 0;
  I16 FallStep;
  I16 BackFrame;
  I16 ManLanded;  // kTrue once the sprite has come to rest
  I16 EndMovieStep;
  // The elder's animation of the end movie must not fire the intro's cues.
  bool PlayingEndMovie = false;

  // ===== intro handlers and procedures
  void IntroPic_KeyDown(int keyCode, int shift);
  void AdvanceBriefing();
  void IntroPic_MouseMove();
  void IntroForm_MouseMove();
  void Timer1_Timer();
  void Timer2_Timer();
  void Timer3_Timer();
  void EnterTimer_Timer();
  void IntroAnime_FrameShown();
  void IntroAnime_AnimationDone();

  // ===== end movie handlers and procedures
  void StartEndMovie();
  void EndMovieBeginTimer_Timer();
  void EndMovieTimer_Timer();
  void DrawPicture();
  void PutPicture();

 private:
  void StartIntro();
  void LoadEndMovie();
  // The recruits and the commander in their places at the base and the camp.
  void PlaceRecruits();
  void ShowActors(bool visible);
  // A caption typed by Timer1 over the emptied picture.
  void StartCaption(std::string text);
  void HandOverToMap();
  void ComposeSprite();
  // An image without stretching takes the size of the picture it shows.
  static void SetFigure(plat::Image& image, const char* path);
};

}  // namespace korvessa

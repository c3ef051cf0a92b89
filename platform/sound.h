// The media player: one sound at a time, chosen by file and played on command.
#pragma once

#include <string>

namespace plat {

class Window;

class MediaPlayer {
 public:
  ~MediaPlayer();
  MediaPlayer(const MediaPlayer&) = delete;
  MediaPlayer& operator=(const MediaPlayer&) = delete;

  const std::string& Name() const { return name_; }
  // Plays per play command; 999 (or more) means until stopped.
  int SoundRepeat() const { return repeat_; }
  void SetSoundRepeat(int count);
  // A player that starts on assignment (the music) plays the new file at once.
  bool AutoStart = false;
  const std::string& SoundFile() const { return file_; }
  // Neither throws: a file that cannot be named or a play that cannot be
  // started leaves the player silent, with a line (see show.h).
  void SetSoundFile(std::string_view path);
  void PlaySound();
  void StopSound();
  void RewindSound();
  // Hundredths of a decibel below full volume (0 is full, -600 is half).
  int Volume() const { return volume_; }
  void SetVolume(int hundredthsDb);

  bool Playing() const;
  // How many times a play was started, for tests and the headless backend.
  int Starts() const { return starts_; }

 private:
  friend class Window;
  MediaPlayer(Window& form, std::string name);
  Window* form_;
  std::string name_;
  std::string file_;
  int repeat_ = 1;
  int volume_ = -600;
  int channel_ = -1;
  int starts_ = 0;
};

}  // namespace plat

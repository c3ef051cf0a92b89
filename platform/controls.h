// The retained-mode controls: every window is a tree of these, drawn each frame
// from their properties. Positions are in the units of the parent container.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "platform/types.h"

namespace plat {

class Window;
class App;

// A MouseIcon that is no picture: the system's standard arrow.
inline const std::string kStandardArrow = "<arrow>";

enum class ControlKind { PictureBox, Image, Label, TextBox, Line, Frame, AniGif };

class Control {
 public:
  virtual ~Control();
  Control& operator=(const Control&) = delete;

  ControlKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  int Index() const { return index_; }
  Window& Form() const { return *form_; }
  Control* Parent() const { return parent_; }
  const std::vector<Control*>& Children() const { return children_; }

  // Design properties, in the parent's units.
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool Visible = true;
  bool Enabled = true;
  // A cursor picture path ("\Gfx\Ui\ExitCursor"); empty takes the parent's,
  // kStandardArrow shows the system's arrow here whatever the parent shows.
  std::string MouseIcon;

  void Move(int left, int top) { Left = left; Top = top; }
  void Move(int left, int top, int width, int height) {
    Left = left; Top = top; Width = width; Height = height;
  }

  // Events. Handlers are copied to the cells a control array loads at run time,
  // so they take the index of the cell that raised them.
  std::function<void(const MouseEvent&)> MouseDown, MouseUp, MouseMove;
  std::function<void(int index)> Click, DblClick;
  std::function<void(int keyCode, int shift)> KeyDown;
  std::function<void(int index)> GotFocus;

  // Raise the press and the click; the animated picture adds its own events.
  virtual void RaiseMouseDown(const MouseEvent& e) {
    if (MouseDown) MouseDown(e);
  }
  virtual void RaiseClick() {
    if (Click) Click(index_);
  }

  // The unit this control's children are measured in.
  virtual Scale ChildScale() const;
  virtual bool IsContainer() const { return false; }
  // Whether this control can hold the keyboard focus and takes it on a press.
  virtual bool TakesFocusOnPress() const { return false; }
  virtual bool ReceivesMouse() const { return true; }

  void SetFocus();
  bool HasFocus() const;
  // 0 brings it in front of its siblings, 1 sends it behind them.
  void ZOrder(int position = 0);

  // Visible and enabled, and so is every container it sits in.
  bool EffectivelyVisible() const;
  bool EffectivelyEnabled() const;
  // Place and size on the window in pixels (not clipped).
  Rect PixelRect() const;

 protected:
  Control(ControlKind kind, Window& form, Control* parent, std::string name, int index);
  Control(const Control& other, int newIndex);  // a cell of a control array
  virtual std::unique_ptr<Control> Clone(int newIndex) const = 0;

 private:
  friend class Window;
  friend class App;
  ControlKind kind_;
  Window* form_;
  Control* parent_;
  std::string name_;
  int index_;
  std::vector<Control*> children_;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);

 public:
  std::weak_ptr<int> LifeToken() const { return life_; }
};

// A picture box: a container with a back colour and a picture. With persistent
// drawing the blits of the raster operations go into its own image.
class PictureBox : public Control {
 public:
  Color BackColor = kBlack;
  bool AutoSize = false;     // the box takes its picture's size
  bool BorderStyle = false;
  Scale ScaleMode = Scale::Twips;
  bool AutoRedraw = false;

  Scale ChildScale() const override { return ScaleMode; }
  bool IsContainer() const override { return true; }
  bool TakesFocusOnPress() const override { return true; }

  const PictureRef& Picture() const { return picture_; }
  void SetPicture(PictureRef picture);
  void LoadPicture(std::string_view path);  // empty path clears
  void ClearPicture() { SetPicture(nullptr); }
  // Clears the persistent image to the back colour and the picture.
  void Cls();

  // The persistent image the raster blits draw into, created on first use
  // from the back colour and the picture, at the box's pixel size. Whoever
  // asks for it may draw into it, so asking counts as a change on screen.
  Surface& Image();
  bool HasImage() const { return image_ != nullptr; }
  // The image as the window shows it (made afresh if the box was resized),
  // and a number that changes whenever it may have been drawn into.
  const Surface& ShownImage();
  std::uint64_t ImageVersion() const { return imageVersion_; }
  // Windows are drawn afresh each frame, so there is nothing to push out.
  void Refresh() {}

 protected:
  friend class Window;
  PictureBox(Window& form, Control* parent, std::string name, int index)
      : Control(ControlKind::PictureBox, form, parent, std::move(name), index) {}
  PictureBox(const PictureBox& o, int i)
      : Control(o, i), BackColor(o.BackColor), AutoSize(o.AutoSize), BorderStyle(o.BorderStyle),
        ScaleMode(o.ScaleMode), AutoRedraw(o.AutoRedraw), picture_(o.picture_) {}
  std::unique_ptr<Control> Clone(int i) const override {
    return std::unique_ptr<Control>(new PictureBox(*this, i));
  }
  void FitToPicture();

 private:
  PictureRef picture_;
  std::unique_ptr<Surface> image_;
  std::uint64_t imageVersion_ = 0;
};

// An image: a clickable area with an optional picture.
class Image : public Control {
 public:
  bool Stretch = false;
  const PictureRef& Picture() const { return picture_; }
  void SetPicture(PictureRef picture);
  void LoadPicture(std::string_view path);
  void ClearPicture() { SetPicture(nullptr); }

 protected:
  friend class Window;
  Image(Window& form, Control* parent, std::string name, int index)
      : Control(ControlKind::Image, form, parent, std::move(name), index) {}
  Image(const Image& o, int i) : Control(o, i), Stretch(o.Stretch), picture_(o.picture_) {}
  std::unique_ptr<Control> Clone(int i) const override {
    return std::unique_ptr<Control>(new Image(*this, i));
  }

 private:
  PictureRef picture_;
};

// A label. Its caption breaks at CR LF and wraps at its width.
class Label : public Control {
 public:
  std::string Caption;
  Color ForeColor = kBlack;
  Color BackColor = kWhite;
  bool Transparent = false;  // back style 0
  Align Alignment = Align::Left;
  bool AutoSize = false;
  plat::Font Font;

 protected:
  friend class Window;
  Label(Window& form, Control* parent, std::string name, int index)
      : Control(ControlKind::Label, form, parent, std::move(name), index) {}
  Label(const Label& o, int i)
      : Control(o, i), Caption(o.Caption), ForeColor(o.ForeColor), BackColor(o.BackColor),
        Transparent(o.Transparent), Alignment(o.Alignment), AutoSize(o.AutoSize), Font(o.Font) {}
  std::unique_ptr<Control> Clone(int i) const override {
    return std::unique_ptr<Control>(new Label(*this, i));
  }
};

// A single-line text box for UTF-8 input.
class TextBox : public Control {
 public:
  std::string Text;
  Color ForeColor = kBlack;
  Color BackColor = kWhite;
  bool BorderStyle = true;
  int MaxLength = 0;  // characters; 0 means no limit
  plat::Font Font;

  bool TakesFocusOnPress() const override { return true; }
  // Typed text and the editing keys, as the focused box receives them.
  void Type(std::string_view utf8);
  void Backspace();

 protected:
  friend class Window;
  TextBox(Window& form, Control* parent, std::string name, int index)
      : Control(ControlKind::TextBox, form, parent, std::move(name), index) {}
  TextBox(const TextBox& o, int i)
      : Control(o, i), Text(o.Text), ForeColor(o.ForeColor), BackColor(o.BackColor),
        BorderStyle(o.BorderStyle), MaxLength(o.MaxLength), Font(o.Font) {}
  std::unique_ptr<Control> Clone(int i) const override {
    return std::unique_ptr<Control>(new TextBox(*this, i));
  }
};

// A line from (X1, Y1) to (X2, Y2) in the parent's units; it takes no mouse events.
class Line : public Control {
 public:
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  Color BorderColor = kBlack;
  int BorderWidth = 1;
  bool ReceivesMouse() const override { return false; }

 protected:
  friend class Window;
  Line(Window& form, Control* parent, std::string name, int index)
      : Control(ControlKind::Line, form, parent, std::move(name), index) {}
  Line(const Line& o, int i)
      : Control(o, i), X1(o.X1), Y1(o.Y1), X2(o.X2), Y2(o.Y2), BorderColor(o.BorderColor),
        BorderWidth(o.BorderWidth) {}
  std::unique_ptr<Control> Clone(int i) const override {
    return std::unique_ptr<Control>(new Line(*this, i));
  }
};

// A frame: a plain container (the hidden holders sit in one).
class Frame : public Control {
 public:
  std::string Caption;
  Color BackColor = kBlack;
  bool Transparent = true;
  std::optional<Scale> ScaleMode;  // unset: the parent's
  Scale ChildScale() const override;
  bool IsContainer() const override { return true; }

 protected:
  friend class Window;
  Frame(Window& form, Control* parent, std::string name, int index)
      : Control(ControlKind::Frame, form, parent, std::move(name), index) {}
  Frame(const Frame& o, int i)
      : Control(o, i), Caption(o.Caption), BackColor(o.BackColor), Transparent(o.Transparent),
        ScaleMode(o.ScaleMode) {}
  std::unique_ptr<Control> Clone(int i) const override {
    return std::unique_ptr<Control>(new Frame(*this, i));
  }
};

// The animated-picture control: plays an animated GIF, frame by frame after
// each frame's delay, and reports frames, ends, presses and clicks.
class AniGif : public Control {
 public:
  // Passes per play; after the last one the control stops (and rewinds to its
  // first frame when AnimRewind is on) and raises AnimationDone.
  int AnimLoops = 1;
  bool AnimRewind = true;
  // Plays without end and without an end event.
  bool AnimRepeat = false;
  // Whether loading or taking an animation starts it playing.
  bool AutoPlay = true;
  Color AnimBackColor = kBlack;
  bool AnimBackOpaque = false;

  void LoadAnimation(std::string_view path);
  AnimationRef AnimSource() const { return anim_; }
  // Takes another control's animation, starting from its first frame.
  void SetAnimSource(AnimationRef anim);
  void SetAnimBackground(std::string_view path);  // empty: none
  const PictureRef& AnimBackground() const { return background_; }

  void PlayAnimation();
  void StopAnimation();
  bool AnimPlaying() const {
    CatchUp();
    return playing_;
  }
  // The frame on show, counted from 0.
  int AnimFrame() const {
    CatchUp();
    return frame_;
  }
  void SetAnimFrame(int frame);

  std::function<void(int index)> FrameShown, AnimationDone, AnimClick;
  std::function<void(const MouseEvent&)> AnimMouseDown;

  void RaiseMouseDown(const MouseEvent& e) override {
    auto life = LifeToken();
    Control::RaiseMouseDown(e);
    if (!life.expired() && AnimMouseDown) AnimMouseDown(e);
  }
  void RaiseClick() override {
    auto life = LifeToken();
    Control::RaiseClick();
    if (!life.expired() && AnimClick) AnimClick(Index());
  }

 protected:
  friend class Window;
  friend class App;
  AniGif(Window& form, Control* parent, std::string name, int index)
      : Control(ControlKind::AniGif, form, parent, std::move(name), index) {}
  AniGif(const AniGif& o, int i);
  std::unique_ptr<Control> Clone(int i) const override {
    return std::unique_ptr<Control>(new AniGif(*this, i));
  }

 private:
  void Start();
  // Called by the app when the frame's delay has run out.
  void Advance();
  // Whether the game hears of this figure's frames or its end; such a figure
  // keeps every frame on time, seen or not.
  bool Listened() const { return FrameShown || AnimationDone; }
  // When the app must wake for this figure: at its next frame while it is seen
  // or listened to, otherwise never; what nobody sees and nobody hears of is
  // worked out from the clock when it is asked for (CatchUp).
  long long WakeAt(bool seen) const;
  // Steps a figure nobody listens to through every frame whose delay has run
  // out by now, so that it shows and reports what it would had it been woken.
  // Asking where a play stands may so move it on: it is a figure's place on
  // the clock, not a change made to it.
  void CatchUp() const { const_cast<AniGif*>(this)->StepToClock(); }
  void StepToClock();
  // One frame on; the next one is due its delay after `from`.
  void Step(long long from);
  AnimationRef anim_;
  PictureRef background_;
  bool playing_ = false;
  int frame_ = 0;
  int pass_ = 0;
  long long due_ = 0;
  // The app's count of the last frame composed that showed the figure, so
  // that whether it is seen is known at once; a copy is not seen yet.
  mutable long long seenInFrame_ = -1;
};

// A control array: cells by index, the design cells first; cells loaded at run
// time copy the properties and handlers of the lowest design cell.
template <class T>
class ControlArray {
 public:
  T& operator[](int i) const { return *cells_.at(i); }
  bool Exists(int i) const { return cells_.count(i) != 0; }
  T* Find(int i) const {
    auto it = cells_.find(i);
    return it == cells_.end() ? nullptr : it->second;
  }
  void Add(T& cell) { cells_[cell.Index()] = &cell; }
  T& Load(int i);  // defined in window.h
  int LBound() const { return cells_.begin()->first; }
  int UBound() const { return cells_.rbegin()->first; }
  size_t Count() const { return cells_.size(); }
  const std::map<int, T*>& Cells() const { return cells_; }

 private:
  std::map<int, T*> cells_;
};

}  // namespace plat

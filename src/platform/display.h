#pragma once
// Shows a Screen somewhere: on a real terminal, or nowhere (tests read the
// Screen itself).

#include "platform/screen.h"

namespace korvale {

enum class VideoKind { kColour, kMonochrome };

class Display {
 public:
  virtual ~Display() = default;
  // Takes over the output device; the result is 0 as the program expects.
  virtual int Install() = 0;
  // Gives the output device back in the state it was found; safe to call
  // more than once.
  virtual int Remove() = 0;
  virtual VideoKind Kind() const = 0;
  // Brings the device up to date with the screen: changed cells, cursor,
  // border and any beeps asked for since the last call.
  virtual void Show(const Screen& screen) = 0;
};

// A display that shows nothing and records how often it was asked to.
class NullDisplay : public Display {
 public:
  explicit NullDisplay(VideoKind kind = VideoKind::kColour) : kind_(kind) {}
  int Install() override {
    installed_ = true;
    return 0;
  }
  int Remove() override {
    installed_ = false;
    return 0;
  }
  VideoKind Kind() const override { return kind_; }
  void Show(const Screen&) override { ++shows_; }
  bool Installed() const { return installed_; }
  int Shows() const { return shows_; }

 private:
  VideoKind kind_;
  bool installed_ = false;
  int shows_ = 0;
};

}  // namespace korvale

#pragma once
// The serial link of a remote game: a plain stream of bytes in both
// directions between two copies of the program.
//
// A Link is opened by a LinkPort from the option text of the remote set-up
// ("COM1:300,E,7,1,RS,CS10000,DS10000,CD20000", see link_options.h). The
// host port (link_port.h) maps COM1 and COM2 to a serial device, a
// pseudo-terminal, or a TCP connection; the fake pair (fakes/fake_link.h)
// joins two links in one process for tests.
//
// Failures throw RuntimeFault: 24 when a modem line or the partner does not
// come within its time-out, 25 when the connection is closed or the device
// fails.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace korvale {

class Link {
 public:
  virtual ~Link() = default;
  // Sends every byte; waits for the device to take them within the link's
  // time-out (24), and raises 25 when the partner has gone.
  virtual void Write(std::string_view bytes) = 0;
  // How many received bytes are waiting. Takes in what has arrived without
  // waiting for more; at most a bounded amount is held, the rest stays with
  // the host until it is read. Once the partner has gone and everything
  // received has been read, raises 25.
  virtual std::size_t Waiting() = 0;
  // Up to `max` of the waiting bytes, oldest first; never waits.
  virtual std::string Read(std::size_t max) = 0;
  // The same without taking them: the next Read returns them again.
  virtual std::string Peek(std::size_t max) = 0;
  // A descriptor that becomes readable when bytes arrive or the partner
  // goes, for the keyboard's wait (Keyboard::SetExtraWakeFd); -1 when the
  // link has none (the fake pair).
  virtual int WakeFd() const = 0;
};

class LinkPort {
 public:
  virtual ~LinkPort() = default;
  // Opens the link that the option text describes; its COM number chooses
  // the device. Raises 24 when the partner or a modem line does not come in
  // time, 25 for a setting the device cannot take or an option text that
  // cannot be read, 68 when the device does not exist or cannot be reached,
  // 70 when it may not be opened.
  virtual std::unique_ptr<Link> Open(std::string_view options) = 0;
};

}  // namespace korvale

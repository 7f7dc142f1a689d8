#pragma once
// A Link over one host descriptor (a serial device, a pseudo-terminal or a
// connected socket): non-blocking reads into a bounded buffer, writes that
// wait for the device within a time-out, and the data bits of every byte
// kept (so seven data bits drop the top bit on every backend).

#include <string>
#include <string_view>

#include "platform/link.h"

namespace korvale {

class StreamLink : public Link {
 public:
  // Takes `fd` (non-blocking) and closes it when destroyed. Writes that
  // cannot go within `write_timeout_ms` raise 24 (negative: no limit).
  StreamLink(int fd, bool is_socket, unsigned char data_mask,
             int write_timeout_ms);
  ~StreamLink() override;
  StreamLink(const StreamLink&) = delete;
  StreamLink& operator=(const StreamLink&) = delete;

  void Write(std::string_view bytes) override;
  std::size_t Waiting() override;
  std::string Read(std::size_t max) override;
  std::string Peek(std::size_t max) override;
  int WakeFd() const override { return fd_; }

  // The most received bytes held at once; a partner sending more waits in
  // the host's buffers (and, over TCP, is slowed down by it).
  static constexpr std::size_t kHeldLimit = 16384;

 protected:
  // Runs before every write: the serial port's CTS and DSR waits.
  virtual void BeforeWrite() {}
  int fd() const { return fd_; }

 private:
  void TakeIn();

  int fd_;
  bool is_socket_;
  unsigned char mask_;
  int write_timeout_ms_;
  std::string held_;
  std::size_t head_ = 0;  // bytes of held_ already read
  bool gone_ = false;     // the partner closed or the device failed
};

}  // namespace korvale

/*
 * Implements a Link over one descriptor. TakeIn drains arrivals into held_, masked to the data
 * bits, while head_ counts how much of held_ has been read. Waiting, Peek and Read each call
 * TakeIn first, so any of them picks up new bytes. Write masks a copy of the bytes and loops,
 * polling for room whenever the descriptor would block, until all are sent or the time-out passes.
 * gone_ is set on end of stream or a write error.
 */
#include "platform/link_stream.h"

#include <errno.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/fault.h"
#include "platform/monotonic_clock.h"

namespace korvale {

StreamLink::StreamLink(int fd, bool is_socket, unsigned char data_mask,
                       int write_timeout_ms)
    : fd_(fd),
      is_socket_(is_socket),
      mask_(data_mask),
      write_timeout_ms_(write_timeout_ms) {}

StreamLink::~StreamLink() {
  if (fd_ >= 0) ::close(fd_);
}

void StreamLink::Write(std::string_view bytes) {
  BeforeWrite();
  std::string out(bytes);
  for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) & mask_);
  // -1 means no deadline, and the poll below then waits with no limit.
  const int64_t deadline = write_timeout_ms_ >= 0 ? MonotonicMs() + write_timeout_ms_ : -1;
  size_t done = 0;
  while (done < out.size()) {
    const ssize_t n =
        is_socket_ ? ::send(fd_, out.data() + done, out.size() - done, MSG_NOSIGNAL)
                   : ::write(fd_, out.data() + done, out.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      gone_ = true;
      throw RuntimeFault(fault::kDeviceFault, "the link is closed");
    }
    // A zero-byte write or EAGAIN lands here: the loop waits for POLLOUT for at most the time
    // left, then tries the write again.
    int wait = -1;
    if (deadline >= 0) {
      const int64_t left = deadline - MonotonicMs();
      if (left <= 0) throw RuntimeFault(fault::kDeviceTimeout, "the link does not take bytes");
      wait = static_cast<int>(left);
    }
    pollfd out_fd{fd_, POLLOUT, 0};
    // A poll interrupted by a signal just retries the write, and the deadline is checked again on
    // the next pass.
    if (::poll(&out_fd, 1, wait) < 0 && errno != EINTR) {
      throw RuntimeFault(fault::kDeviceFault, "the link cannot be watched");
    }
  }
}

void StreamLink::TakeIn() {
  // Compacts held_ so that bytes already read stop counting toward kHeldLimit.
  if (head_ > 0) {
    held_.erase(0, head_);
    head_ = 0;
  }
  while (!gone_ && held_.size() - head_ < kHeldLimit) {
    char buffer[4096];
    // Caps each read so held_ never holds more than kHeldLimit unread bytes: with 16000 unread, at
    // most 384 more are read.
    const size_t room = std::min(sizeof buffer, kHeldLimit - (held_.size() - head_));
    const ssize_t n = ::read(fd_, buffer, room);
    if (n > 0) {
      for (ssize_t i = 0; i < n; ++i) {
        held_.push_back(static_cast<char>(static_cast<unsigned char>(buffer[i]) & mask_));
      }
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    // End of stream, or an error (EIO when the other side of a
    // pseudo-terminal has gone): what was received is still read first.
    gone_ = true;
  }
}

std::size_t StreamLink::Waiting() {
  TakeIn();
  const size_t waiting = held_.size() - head_;
  // The fault comes only after everything already received has been read.
  if (waiting == 0 && gone_) throw RuntimeFault(fault::kDeviceFault, "the partner has gone");
  return waiting;
}

std::string StreamLink::Peek(std::size_t max) {
  TakeIn();
  return held_.substr(head_, std::min(max, held_.size() - head_));
}

std::string StreamLink::Read(std::size_t max) {
  TakeIn();
  const size_t n = std::min(max, held_.size() - head_);
  std::string bytes = held_.substr(head_, n);
  head_ += n;
  // Once everything has been read the buffer is reset, which leaves TakeIn nothing to erase.
  if (head_ == held_.size()) {
    held_.clear();
    head_ = 0;
  }
  return bytes;
}

}  // namespace korvale

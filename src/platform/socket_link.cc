/*
 * Makes the TCP link, either by calling a partner or by listening for one, and both ways end in a
 * StreamLink on a non-blocking descriptor with Nagle's delay off. Split parses the address text,
 * and Resolve turns it into an addrinfo list owned by AddressList. Descriptor closes a socket on
 * every early return until release hands it on. CallPartner cycles through every resolved address
 * until its deadline, while ListenForPartner binds only the first address and accepts a single
 * connection.
 */
#include "platform/socket_link.h"

#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

#include "platform/fault.h"
#include "platform/link_stream.h"
#include "platform/monotonic_clock.h"

namespace korvale {

namespace {

struct HostAndPort {
  std::string host;
  std::string port;
};

// "HOST:PORT", "[V6]:PORT" or, when `port_alone` is allowed, "PORT".
std::optional<HostAndPort> Split(std::string_view text, bool port_alone) {
  HostAndPort parts;
  // The last colon splits host from port, so "[::1]:8080" gives host "::1" and port "8080"; the
  // brackets are stripped only when both are there.
  const size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) {
    if (!port_alone) return std::nullopt;
    parts.port = std::string(text);
  } else {
    std::string_view host = text.substr(0, colon);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
      host = host.substr(1, host.size() - 2);
    }
    parts.host = std::string(host);
    parts.port = std::string(text.substr(colon + 1));
  }
  int number = 0;
  // The whole port must be decimal digits giving 1-65535, so "80x", "0" and "70000" are refused.
  // An empty host before a colon, as in ":80", is refused too.
  auto [end, error] = std::from_chars(parts.port.data(), parts.port.data() + parts.port.size(), number);
  if (error != std::errc{} || end != parts.port.data() + parts.port.size() ||
      number < 1 || number > 65535 || (colon != std::string_view::npos && parts.host.empty())) {
    return std::nullopt;
  }
  return parts;
}

struct AddressList {
  addrinfo* first = nullptr;
  // Frees the list that getaddrinfo filled in on every path out of the caller, thrown faults
  // included.
  ~AddressList() {
    if (first) ::freeaddrinfo(first);
  }
};

void Resolve(const HostAndPort& where, bool passive, AddressList& list) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  // AI_PASSIVE asks for addresses fit for bind.
  if (passive) hints.ai_flags = AI_PASSIVE;
  if (::getaddrinfo(where.host.c_str(), where.port.c_str(), &hints, &list.first) != 0 ||
      !list.first) {
    throw RuntimeFault(fault::kDeviceUnavailable, "no such address: " + where.host);
  }
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Hands the descriptor to the caller, after which the destructor has nothing to close.
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

std::unique_ptr<Link> Connected(int fd, const LinkOptions& options) {
  // TCP_NODELAY sends small writes at once instead of holding them back to be joined.
  const int on = 1;
  ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  return std::make_unique<StreamLink>(fd, true, options.DataMask(),
                                      options.cts_ms > 0 ? options.cts_ms : -1);
}

// One connection attempt within `wait_ms`: the descriptor, or -1 when the
// partner did not answer.
int TryConnect(const addrinfo& address, int wait_ms) {
  Descriptor fd(::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                         address.ai_protocol));
  if (fd.get() < 0) return -1;
  // A non-blocking connect that finishes at once returns 0. Otherwise EINPROGRESS means it goes on
  // in the background, and it ends when the socket becomes writable.
  if (::connect(fd.get(), address.ai_addr, address.ai_addrlen) == 0) return fd.release();
  if (errno != EINPROGRESS) return -1;
  pollfd out{fd.get(), POLLOUT, 0};
  if (::poll(&out, 1, wait_ms) <= 0) return -1;
  int error = 0;
  socklen_t length = sizeof error;
  // Becoming writable only means the attempt has ended; SO_ERROR says whether it succeeded. Every
  // -1 path closes the socket through the Descriptor.
  if (::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
    return -1;
  }
  return fd.release();
}

}  // namespace

std::unique_ptr<Link> CallPartner(std::string_view target, const LinkOptions& options) {
  std::optional<HostAndPort> where = Split(target, false);
  if (!where) throw RuntimeFault(fault::kDeviceUnavailable, "not HOST:PORT");
  AddressList list;
  Resolve(*where, false, list);
  // The partner may not be listening yet: it is called again until the
  // wait is over.
  const int64_t deadline = MonotonicMs() + (options.cts_ms > 0 ? options.cts_ms : 0);
  // With a CTS wait of 0 the deadline is now, so each address is tried once with a 1 ms wait and
  // then the time-out fault follows.
  for (;;) {
    for (const addrinfo* a = list.first; a; a = a->ai_next) {
      // Each attempt gets what is left of the wait, at most one second and at least 1 ms; with
      // 2500 ms left, the first attempt gets 1000 ms.
      const int64_t left = std::max<int64_t>(deadline - MonotonicMs(), 1);
      const int fd = TryConnect(*a, static_cast<int>(std::min<int64_t>(left, 1000)));
      if (fd >= 0) return Connected(fd, options);
    }
    if (MonotonicMs() >= deadline) {
      throw RuntimeFault(fault::kDeviceTimeout, "the partner does not answer");
    }
    // The pause between rounds is 200 ms, or whatever is left of the wait if that is less.
    std::this_thread::sleep_for(std::chrono::milliseconds(
        std::min<int64_t>(200, std::max<int64_t>(deadline - MonotonicMs(), 1))));
  }
}

std::unique_ptr<Link> ListenForPartner(std::string_view where_text, const LinkOptions& options) {
  std::optional<HostAndPort> where = Split(where_text, true);
  if (!where) throw RuntimeFault(fault::kDeviceUnavailable, "not [ADDR:]PORT");
  // An empty host means the loopback address, so a bare port is never reachable from other
  // machines.
  if (where->host.empty()) where->host = "127.0.0.1";
  AddressList list;
  Resolve(*where, true, list);
  const addrinfo& address = *list.first;
  Descriptor listener(::socket(address.ai_family,
                               address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                               address.ai_protocol));
  if (listener.get() < 0) throw RuntimeFault(fault::kDeviceUnavailable, "no socket");
  // SO_REUSEADDR lets the port be bound again while an earlier connection on it is still winding
  // down.
  const int on = 1;
  ::setsockopt(listener.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  if (::bind(listener.get(), address.ai_addr, address.ai_addrlen) != 0 ||
      ::listen(listener.get(), 1) != 0) {
    const int code = errno == EACCES ? fault::kPermissionDenied : fault::kDeviceUnavailable;
    throw RuntimeFault(code, "cannot listen on " + std::string(where_text));
  }
  // A deadline of -1 makes poll wait with no limit when the carrier-detect wait is 0 or less.
  const int64_t deadline = options.cd_ms > 0 ? MonotonicMs() + options.cd_ms : -1;
  for (;;) {
    int wait = -1;
    if (deadline >= 0) {
      wait = static_cast<int>(std::max<int64_t>(deadline - MonotonicMs(), 0));
    }
    pollfd in{listener.get(), POLLIN, 0};
    const int ready = ::poll(&in, 1, wait);
    // A signal only interrupts the wait; the loop goes round again with the remaining time worked
    // out anew.
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) throw RuntimeFault(fault::kDeviceTimeout, "no partner came");
    const int fd = ::accept4(listener.get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd >= 0) return Connected(fd, options);
    // A partner that went away between poll and accept, or an interrupt, sends the loop back to
    // waiting.
    if (errno != EAGAIN && errno != EINTR && errno != ECONNABORTED) {
      throw RuntimeFault(fault::kDeviceFault, "accept failed");
    }
  }
}

}  // namespace korvale

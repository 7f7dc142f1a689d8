/*
 * Opens a serial device or pseudo-terminal in raw mode from the link options, checks the speed it
 * really took, and waits for the modem lines before returning a SerialLink. WaitForModemLines
 * reads the lines through a callback and sleeps through another, so OpenSerialLink and every
 * SerialLink::BeforeWrite follow the same time-out rule. A device whose modem-line query fails is
 * treated as having every line on.
 */
#include "platform/serial_link.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <thread>

#include "platform/fault.h"
#include "platform/link_stream.h"

namespace korvale {

namespace {

// Only these standard rates map to a termios speed; any other rate gives nothing, and the open
// then fails with the setting fault.
std::optional<speed_t> SpeedCode(long speed) {
  switch (speed) {
    case 75: return B75;
    case 110: return B110;
    case 150: return B150;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 1800: return B1800;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    default: return std::nullopt;
  }
}

std::optional<tcflag_t> SizeCode(int bits) {
  switch (bits) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    case 8: return CS8;
    default: return std::nullopt;
  }
}

// Returns nothing when the modem-line query fails, which the callers take to mean the device has
// no modem lines.
std::optional<int> ModemLines(int fd) {
  int bits = 0;
  if (::ioctl(fd, TIOCMGET, &bits) != 0) return std::nullopt;
  return bits;
}

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

class SerialLink : public StreamLink {
 public:
  SerialLink(int fd, const LinkOptions& options)
      : StreamLink(fd, false, options.DataMask(),
                   options.cts_ms > 0 ? options.cts_ms : -1),
        options_(options) {}

 protected:
  // Before each write CTS is waited for and then DSR, each with its own time-out, so the longest
  // wait is the sum of the two.
  void BeforeWrite() override {
    WaitForModemLines([this] { return ModemLines(fd()); }, TIOCM_CTS,
                      options_.cts_ms, SleepMs);
    WaitForModemLines([this] { return ModemLines(fd()); }, TIOCM_DSR,
                      options_.dsr_ms, SleepMs);
  }

 private:
  LinkOptions options_;
};

}  // namespace

void WaitForModemLines(const std::function<std::optional<int>()>& lines,
                       int wanted, int timeout_ms,
                       const std::function<void(int)>& sleep_ms, int step_ms) {
  if (timeout_ms <= 0) return;
  // The lines are read before the time is checked, so a line that comes on at the last look still
  // counts. With timeout 25 and step 10 the looks fall at 0, 10, 20 and 30 ms, and the fault comes
  // only after the fourth look finds a line off.
  for (int waited = 0;; waited += step_ms) {
    std::optional<int> now = lines();
    if (!now || (*now & wanted) == wanted) return;
    if (waited >= timeout_ms) {
      throw RuntimeFault(fault::kDeviceTimeout, "a modem line stays off");
    }
    sleep_ms(step_ms);
  }
}

std::unique_ptr<Link> OpenSerialLink(const std::string& device,
                                     const LinkOptions& options) {
  // O_NONBLOCK keeps the open from waiting on a port without carrier, and O_NOCTTY keeps the
  // device from becoming the controlling terminal.
  const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // A refused permission gives its own code; every other open failure counts as the device being
    // unavailable.
    const int code = (errno == EACCES || errno == EPERM) ? fault::kPermissionDenied
                                                          : fault::kDeviceUnavailable;
    throw RuntimeFault(code, "cannot open " + device);
  }
  // From here on the link owns the descriptor and closes it on any failure.
  auto link = std::make_unique<SerialLink>(fd, options);
  termios modes{};
  if (::tcgetattr(fd, &modes) != 0) {
    throw RuntimeFault(fault::kDeviceUnavailable, device + " is not a serial device");
  }
  std::optional<speed_t> speed = SpeedCode(options.speed);
  std::optional<tcflag_t> size = SizeCode(options.data_bits);
  if (!speed || !size || !PortCanTake(options)) {
    throw RuntimeFault(fault::kDeviceFault, "a setting the device cannot take");
  }
  ::cfmakeraw(&modes);
  // Every size, parity, stop-bit and hardware-flow bit is cleared first, so the settings below
  // alone decide them. CLOCAL makes the port ignore carrier, which is waited for by hand further
  // on instead.
  modes.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
  modes.c_cflag |= *size | CREAD | CLOCAL;
  if (options.stop_bits == 2) modes.c_cflag |= CSTOPB;
  switch (options.parity) {
    case 'E': modes.c_cflag |= PARENB; break;
    case 'O': modes.c_cflag |= PARENB | PARODD; break;
    // Mark parity is odd parity made sticky and space parity is even parity made sticky, both
    // through CMSPAR; any other letter, such as 'N', leaves parity off.
    case 'M': modes.c_cflag |= PARENB | PARODD | CMSPAR; break;
    case 'S': modes.c_cflag |= PARENB | CMSPAR; break;
    default: break;
  }
  modes.c_iflag &= ~(IXON | IXOFF | IXANY);  // XON and XOFF are data here
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  ::cfsetispeed(&modes, *speed);
  ::cfsetospeed(&modes, *speed);
  // A pseudo-terminal keeps the speed but always runs eight data bits
  // without parity; the data bits are kept in software on every device, so
  // only the speed is checked.
  termios applied{};
  if (::tcsetattr(fd, TCSANOW, &modes) != 0 || ::tcgetattr(fd, &applied) != 0 ||
      ::cfgetospeed(&applied) != *speed) {
    throw RuntimeFault(fault::kDeviceFault, "a setting the device cannot take");
  }
  ::tcflush(fd, TCIOFLUSH);
  // The line set-up and the waits run only where the device reports modem lines.
  if (ModemLines(fd)) {
    const int rts = TIOCM_RTS, dtr = TIOCM_DTR;
    if (options.rts_off) ::ioctl(fd, TIOCMBIC, &rts);
    ::ioctl(fd, TIOCMBIS, &dtr);
    auto lines = [fd] { return ModemLines(fd); };
    // CTS, DSR and carrier are waited for in that order, each with its own time-out, and only
    // after DTR has been raised.
    WaitForModemLines(lines, TIOCM_CTS, options.cts_ms, SleepMs);
    WaitForModemLines(lines, TIOCM_DSR, options.dsr_ms, SleepMs);
    WaitForModemLines(lines, TIOCM_CAR, options.cd_ms, SleepMs);
  }
  return link;
}

}  // namespace korvale

#pragma once
// The link over a serial device or a pseudo-terminal, set up with termios
// from the link options: speed, parity (mark and space too), data bits, stop
// bits, RTS held off. Where the device has modem lines, CTS and DSR must be
// on within their time-outs before the open ends and before every write,
// and carrier detect within its time-out at the open (code 24 otherwise). A
// device without modem lines (a pseudo-terminal) counts them as present.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/link.h"
#include "platform/link_options.h"

namespace korvale {

// Opens `device` with the options; RuntimeFault 68 when it does not exist
// or is not a terminal device, 70 when it may not be opened, 25 for a
// setting it cannot take, 24 for a modem line that stays off.
std::unique_ptr<Link> OpenSerialLink(const std::string& device,
                                     const LinkOptions& options);

// Waits until every line of `wanted` is on in what `lines` reports (nothing:
// the device has no modem lines, which counts as all on), looking again
// every `step_ms` through `sleep_ms`, for at most `timeout_ms` (0: no wait
// at all). Raises 24 when a line stays off.
void WaitForModemLines(const std::function<std::optional<int>()>& lines,
                       int wanted, int timeout_ms,
                       const std::function<void(int)>& sleep_ms,
                       int step_ms = 10);

}  // namespace korvale

/*
 * Opens the link of a COM port. The option text is parsed and checked, the port number picks its
 * DEVICES setting or a default device, and that setting's prefix chooses a TCP call, a TCP listen
 * or a serial device.
 */
#include "platform/link_port.h"

#include "platform/fault.h"
#include "platform/link_options.h"
#include "platform/serial_link.h"
#include "platform/socket_link.h"

namespace korvale {

std::string HostLinkPort::DeviceFor(int port) const {
  const std::string& setting = port == 2 ? com2_ : com1_;
  if (!setting.empty()) return setting;
  return port == 2 ? "/dev/ttyS1" : "/dev/ttyS0";
}

std::unique_ptr<Link> HostLinkPort::Open(std::string_view text) {
  std::optional<LinkOptions> options = ParseLinkOptions(text);
  if (!options) throw RuntimeFault(fault::kDeviceFault, "options not understood");
  if (!PortCanTake(*options)) {
    throw RuntimeFault(fault::kDeviceFault, "a setting the port cannot take");
  }
  const std::string device = DeviceFor(options->port);
  std::string_view name = device;
  // The prefix is cut off, so only the address after "tcp:" or "listen:" is handed on.
  if (name.starts_with("tcp:")) return CallPartner(name.substr(4), *options);
  if (name.starts_with("listen:")) return ListenForPartner(name.substr(7), *options);
  return OpenSerialLink(device, *options);
}

}  // namespace korvale

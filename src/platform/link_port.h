#pragma once
// The host's link port: COM1 and COM2 as the DEVICES file maps them
// ("COM1=/dev/ttyUSB0", "COM2=tcp:partner.example:5000",
// "COM1=listen:5000"); unmapped, /dev/ttyS0 and /dev/ttyS1.

#include <string>

#include "platform/link.h"

namespace korvale {

class HostLinkPort : public LinkPort {
 public:
  // The DEVICES settings of COM1 and COM2 ("" when unmapped).
  HostLinkPort(std::string com1, std::string com2)
      : com1_(std::move(com1)), com2_(std::move(com2)) {}

  std::unique_ptr<Link> Open(std::string_view options) override;

  // What COM1 or COM2 stands for: the DEVICES setting or the default device.
  std::string DeviceFor(int port) const;

 private:
  std::string com1_;
  std::string com2_;
};

}  // namespace korvale

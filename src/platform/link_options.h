#pragma once
// The option text of a serial port, in the conventional device form
// "COM1:300,E,7,1,RS,CS10000,DS10000,CD20000": port, speed, parity (S space,
// O odd, M mark, E even, N none), data bits, stop bits, then options: RS
// keeps RTS off, CSn, DSn and CDn the milliseconds to wait for CTS, DSR and
// carrier detect (0: no wait).

#include <optional>
#include <string>
#include <string_view>

namespace korvale {

struct LinkOptions {
  int port = 1;  // COM1 or COM2
  long speed = 300;
  char parity = 'E';
  int data_bits = 7;
  int stop_bits = 1;
  bool rts_off = false;
  int cts_ms = 1000;
  int dsr_ms = 1000;
  int cd_ms = 0;

  // The mask of the data bits of every byte: 0x7F with seven data bits.
  unsigned char DataMask() const {
    return data_bits >= 8 ? 0xFF
                          : static_cast<unsigned char>((1u << data_bits) - 1);
  }
};

// The options of the text, or nothing when it is not of that form (an
// unknown port, a field that is not a number, an unknown option). Values
// are not checked against what a device can take: that is the device's
// business when it is opened.
std::optional<LinkOptions> ParseLinkOptions(std::string_view text);

// Whether a port can run with the character format: a standard rate from
// 75 to 38400 bits per second, 5 to 8 data bits, 1 or 2 stop bits. Every
// backend refuses other formats alike, so that a setting works or fails the
// same on a cable and over the network.
bool PortCanTake(const LinkOptions& options);

}  // namespace korvale

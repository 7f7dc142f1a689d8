#pragma once
// The link over TCP: "tcp:HOST:PORT" calls a partner, "listen:PORT" or
// "listen:ADDR:PORT" waits for one (on the loopback address unless an
// address is given; an IPv6 address goes in brackets). The call is retried
// until the partner answers, for as long as the CTS wait of the options; the
// listener waits as long as the carrier-detect wait (0: no limit), takes
// one partner and stops listening. Either way code 24 when the time runs
// out, 68 for an address that cannot be found or used, 70 for a port that
// may not be used.

#include <memory>
#include <string_view>

#include "platform/link.h"
#include "platform/link_options.h"

namespace korvale {

// `target` is the text after "tcp:".
std::unique_ptr<Link> CallPartner(std::string_view target, const LinkOptions& options);
// `where` is the text after "listen:".
std::unique_ptr<Link> ListenForPartner(std::string_view where, const LinkOptions& options);

}  // namespace korvale

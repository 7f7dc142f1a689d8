#pragma once
// An in-process link pair for tests. FakeLinkPort::Open hands the program
// one end; the test plays the partner at the other: it reads what the
// program sent, sends bytes to it, or hangs up. The program's end keeps the
// data bits of the options, like the host backends.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/link.h"

namespace korvale {

class FakeLink;

class FakeLinkPort : public LinkPort {
 public:
  std::unique_ptr<Link> Open(std::string_view options) override;

  // The option texts of every open asked for, failed ones too.
  const std::vector<std::string>& Opened() const { return opened_; }
  // The next opens raise these codes, one each, before any succeeds.
  void FailNextOpens(std::vector<int> codes) { failures_.assign(codes.begin(), codes.end()); }

  // The partner's side of the last link opened (throws before the first).
  // Send: bytes reach the program. Received: everything the program sent
  // since the last call. HangUp: the program sees the link closed (25) once
  // it has read what was sent before. Faults: the program's next write
  // raises `code` (24 time-out, 25 device fault).
  void Send(const std::string& bytes);
  std::string Received();
  void HangUp();
  void FailWrites(int code);
  // Whether the program still holds its end open.
  bool ProgramEndOpen() const;

  struct Wire {
    std::string to_program;
    std::string from_program;
    bool partner_gone = false;
    bool program_end_open = false;
    int write_fault = 0;
  };

 private:
  Wire& Current() const;

  std::vector<std::string> opened_;
  std::deque<int> failures_;
  std::shared_ptr<Wire> wire_;
};

}  // namespace korvale

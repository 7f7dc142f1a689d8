/*
 * Both ends of a fake link share one Wire: the program's FakeLink reads to_program and appends to
 * from_program, while FakeLinkPort's Send, Received, HangUp and FailWrites act on the Wire of the
 * latest open. Open logs the options, raises queued failures, checks the options and then makes a
 * fresh Wire, so earlier links stay bound to their old Wire.
 */
#include "platform/fakes/fake_link.h"

#include <stdexcept>
#include <utility>

#include "platform/fault.h"
#include "platform/link_options.h"

namespace korvale {

class FakeLink : public Link {
 public:
  FakeLink(std::shared_ptr<FakeLinkPort::Wire> wire, unsigned char mask)
      : wire_(std::move(wire)), mask_(mask) {
    wire_->program_end_open = true;
  }
  ~FakeLink() override { wire_->program_end_open = false; }

  void Write(std::string_view bytes) override {
    // A set write fault is checked before a hang-up, and either one throws before any byte is
    // stored.
    if (wire_->write_fault) throw RuntimeFault(wire_->write_fault, "fake link fault");
    if (wire_->partner_gone) throw RuntimeFault(fault::kDeviceFault, "partner gone");
    for (char c : bytes) {
      // Each byte keeps only the data bits: with a mask of 0x7F, byte 0xC1 is stored as 0x41.
      wire_->from_program.push_back(static_cast<char>(static_cast<unsigned char>(c) & mask_));
    }
  }
  std::size_t Waiting() override {
    // Only an empty buffer after a hang-up throws, so bytes sent before HangUp can still be read.
    if (wire_->to_program.empty() && wire_->partner_gone) {
      throw RuntimeFault(fault::kDeviceFault, "partner gone");
    }
    return wire_->to_program.size();
  }
  std::string Read(std::size_t max) override {
    std::string bytes = wire_->to_program.substr(0, max);
    wire_->to_program.erase(0, bytes.size());
    for (char& c : bytes) c = static_cast<char>(static_cast<unsigned char>(c) & mask_);
    return bytes;
  }
  // Like Read, but the bytes stay on the wire for the next Read.
  std::string Peek(std::size_t max) override {
    std::string bytes = wire_->to_program.substr(0, max);
    for (char& c : bytes) c = static_cast<char>(static_cast<unsigned char>(c) & mask_);
    return bytes;
  }
  int WakeFd() const override { return -1; }

 private:
  std::shared_ptr<FakeLinkPort::Wire> wire_;
  unsigned char mask_;
};

std::unique_ptr<Link> FakeLinkPort::Open(std::string_view options) {
  // Logged before any check, so failed opens are listed too.
  opened_.emplace_back(options);
  if (!failures_.empty()) {
    const int code = failures_.front();
    failures_.pop_front();
    throw RuntimeFault(code, "fake open failure");
  }
  std::optional<LinkOptions> parsed = ParseLinkOptions(options);
  if (!parsed || !PortCanTake(*parsed)) {
    throw RuntimeFault(fault::kDeviceFault, "a setting the port cannot take");
  }
  wire_ = std::make_shared<Wire>();
  return std::make_unique<FakeLink>(wire_, parsed->DataMask());
}

FakeLinkPort::Wire& FakeLinkPort::Current() const {
  if (!wire_) throw std::logic_error("no fake link has been opened");
  return *wire_;
}

void FakeLinkPort::Send(const std::string& bytes) { Current().to_program += bytes; }

std::string FakeLinkPort::Received() {
  return std::exchange(Current().from_program, std::string());
}

void FakeLinkPort::HangUp() { Current().partner_gone = true; }
void FakeLinkPort::FailWrites(int code) { Current().write_fault = code; }
bool FakeLinkPort::ProgramEndOpen() const { return wire_ && wire_->program_end_open; }

}  // namespace korvale

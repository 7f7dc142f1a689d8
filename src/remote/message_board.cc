#include "remote/message_board.h"

#include "frame/keys.h"
#include "frame/program.h"
#include "frame/screen_services.h"
#include "platform/link.h"
#include "remote/exchange.h"
#include "remote/link_wait.h"

namespace korvale {

namespace {

constexpr int kAwardLinesEnd = 16;  // the board opens on the row below
constexpr int kLeft = 35;
constexpr int kLastRow = 23;
constexpr int kLocalWrap = 79;
constexpr int kRemoteWrap = 78;
constexpr size_t kFlowLimit = 128;
constexpr char kXoff = 19;
constexpr char kXon = 17;
// Chunks read in one pass before the keyboard is looked at again, so that a
// partner who never stops sending cannot lock the local user out.
constexpr int kChunksPerPass = 16;

class Board {
 public:
  Board(Console& p, Link& link) : p_(p), s_(p.screen), link_(link) {}

  void Run() {
    Open();
    for (;;) {
      std::string key = p_.keyboard.ReadKey();
      if (!key.empty() && Local(key)) return;
      if (link_.Waiting() == 0) {
        if (key.empty()) WaitForKeyOrLink(p_, link_);
        continue;
      }
      if (Received()) return;
    }
  }

 private:
  void Open() {
    s_.Locate(kAwardLinesEnd + 1, kLeft);
    s_.PrintLineEnd();
    s_.Locate(s_.CursorRow(), 49);
    InverseColours(p_);
    s_.Print(" TYPE A MESSAGE ");
    s_.PrintLineEnd();
    first_row_ = row_ = s_.CursorRow();
    local_ = remote_ = kLeft;
    ShowLine(p_, "MESSAGE BOARD ACTIVE - STRIKE `ESC' WHEN CONVERSATION IS FINISHED",
             25, 1, p_.palette.TextColour);
    HighlightColours(p_);
    CursorAt(row_, kLeft);
    flow_stopped_ = false;
  }

  void CursorAt(int row, int column) {
    s_.Locate(row, column);
    s_.SetCursorVisible(true);
  }

  // Text at the cursor through the screen's text output; a carriage return
  // starts a new row.
  void Write(std::string_view text) {
    for (char c : text) {
      if (c == '\r') {
        s_.PrintLineEnd();
      } else {
        s_.Print(std::string_view(&c, 1));
      }
    }
  }

  // Brings the conversation row back to row 23, one scroll for each row it
  // is below: a row typed full on row 23 wraps to row 24, and Enter then
  // takes it to row 25.
  void ScrollIfBelow() {
    if (row_ <= kLastRow) return;
    for (; row_ > kLastRow; --row_) {
      ScrollWindow(p_, first_row_ + 1, kLastRow, kLeft, 80, 1, p_.palette.HighlightColour);
    }
    HighlightColours(p_);
    CursorAt(row_, kLeft);
  }

  // One key typed here; true when it closed the board.
  bool Local(const std::string& key) {
    bool new_row = false;
    if (key == std::string(1, kEnter)) {
      ++row_;
      new_row = true;
    } else if (key == std::string(1, kBackspace)) {
      if (local_ > kLeft) --local_;
      s_.WriteCells(row_, local_, " ", s_.CurrentAttr());
      CursorAt(row_, local_);
      link_.Write(key);
      return false;
    }
    ScrollIfBelow();
    link_.Write(key);
    Write(key);
    ++local_;
    if (key == std::string(1, kEscape)) {
      s_.Print("MESSAGE BOARD INACTIVE");
      return Close();
    }
    if (local_ == kLocalWrap) {
      ++row_;
      new_row = true;
    }
    if (new_row) {
      CursorAt(row_, kLeft);
      local_ = kLeft;
    }
    return false;
  }

  // What has arrived; true when the partner's Escape closed the board.
  bool Received() {
    for (int pass = 0; pass < kChunksPerPass; ++pass) {
      size_t waiting = link_.Waiting();
      if (waiting == 0) break;
      if (waiting > kFlowLimit) {
        flow_stopped_ = true;
        link_.Write(std::string(1, kXoff));
      }
      std::string chunk = TakeChunk(waiting);
      for (char& c : chunk) {
        if (c == '\n') c = ' ';
      }
      if (chunk == std::string(1, kEscape)) {
        s_.Print("MESSAGE BOARD INACTIVE");
        s_.PrintLineEnd();
        return Close();
      }
      if (chunk == std::string(1, kBackspace)) {
        if (remote_ > kLeft) --remote_;
        s_.WriteCells(row_, remote_, " ", s_.CurrentAttr());
        s_.Locate(row_, remote_);
        s_.SetCursorVisible(false);
      } else {
        Write(chunk);
        ++remote_;
        if (chunk == "\r" || remote_ >= kRemoteWrap) {
          ++row_;
          remote_ = kLeft;
          CursorAt(row_, kLeft);
        }
        ScrollIfBelow();
      }
    }
    if (flow_stopped_ && link_.Waiting() == 0) {
      flow_stopped_ = false;
      link_.Write(std::string(1, kXon));
    }
    return false;
  }

  // The waiting bytes up to an Escape; an Escape first of all comes alone.
  std::string TakeChunk(size_t waiting) {
    const std::string bytes = link_.Peek(waiting);
    const size_t escape = bytes.find(kEscape);
    if (escape == std::string::npos) return link_.Read(bytes.size());
    return link_.Read(escape == 0 ? 1 : escape);
  }

  bool Close() {
    return true;
  }

  Console& p_;
  Screen& s_;
  Link& link_;
  int first_row_ = 0;
  int row_ = 0;
  int local_ = kLeft;
  int remote_ = kLeft;
  bool flow_stopped_ = false;
};

}  // namespace

void MessageBoard(Program& p) { Board(p, GameLink(p.link)).Run(); }

}  // namespace korvale

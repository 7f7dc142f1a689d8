/*
 * Parses the text of a bidding system into rules. Each line that is not empty and does not start
 * with "#" is one rule of three "|"-separated fields: "open CALL" or "AUCTION -> CALL",
 * comma-separated clauses whose alternatives are joined by " or ", and the meaning. Helpers throw
 * LineError; Parse turns it into a runtime_error naming the line, and Load puts the file name in
 * front. Each rule records the suit variables it uses. BiddingSystem keeps its rules behind a
 * unique_ptr and deep-copies them on copy.
 */
#include "library_builder/bidding_system.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace korvale::libtool {
namespace {

// A separate type lets Parse add the line number to parse errors only; other exceptions pass
// through untouched.
struct LineError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& what) { throw LineError(what); }

// Trailing "\r" is stripped too, so files with CRLF line ends parse.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

// Empty parts are kept: "a||b" gives "a", "", "b", and an empty text gives one empty part. The
// loop runs to i == size to close the last part.
std::vector<std::string_view> Split(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= s.size(); ++i) {
    if (i == s.size() || s[i] == separator) {
      parts.push_back(Trim(s.substr(start, i - start)));
      start = i + 1;
    }
  }
  return parts;
}

// Empty parts are dropped, so runs of spaces count as one separator.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> words;
  for (std::string_view part : Split(s, ' ')) {
    if (!part.empty()) words.push_back(part);
  }
  return words;
}

// "or" separates the alternatives of a clause.
std::vector<std::string_view> SplitOr(std::string_view clause) {
  // The spaces around "or" stop a word containing those letters from being split: "hcp 12+ or S 5"
  // gives "hcp 12+" and "S 5".
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t at = clause.find(" or "); at != std::string_view::npos;
       at = clause.find(" or ", start)) {
    parts.push_back(Trim(clause.substr(start, at - start)));
    start = at + 4;
  }
  parts.push_back(Trim(clause.substr(start)));
  return parts;
}

bool ParseSuit(std::string_view word, SuitRef& suit) {
  static constexpr std::string_view kFixed = "SHDC";
  // Fixed suits take their index in "SHDC" with no variable; a variable takes its index in
  // "MmxyzT", so "y" gives variable 3.
  if (word.size() == 1 && kFixed.find(word[0]) != std::string_view::npos) {
    suit = {static_cast<int>(kFixed.find(word[0])), -1, false};
    return true;
  }
  if (word == "OM") {
    suit = {-1, kVarMajor, true};
    return true;
  }
  static constexpr std::string_view kVariables = "MmxyzT";
  if (word.size() == 1 && kVariables.find(word[0]) != std::string_view::npos) {
    suit = {-1, static_cast<int>(kVariables.find(word[0])), false};
    return true;
  }
  return false;
}

SuitRef NeedSuit(std::string_view word) {
  SuitRef suit;
  if (!ParseSuit(word, suit)) {
    Fail("\"" + std::string(word) + "\" is not a suit (S H D C, M m x y z T, OM)");
  }
  return suit;
}

int Number(std::string_view text, std::string_view whole) {
  int n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The whole text must be digits, and values above 40 are refused; the message quotes the whole
  // range, not the failing part.
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() || n > 40) {
    Fail("\"" + std::string(whole) + "\" is not a number or range (12, 12+, 12-14, 1/4)");
  }
  return n;
}

// "1/4" sets bits 1 and 4 of values; "12+" sets low only; "12-14" sets low and high; "12" sets
// both to 12. The "/" form is tested first.
NumberRange ParseRange(std::string_view text) {
  NumberRange range;
  if (text.find('/') != std::string_view::npos) {
    for (std::string_view part : Split(text, '/')) range.values |= 1u << Number(part, text);
    return range;
  }
  if (!text.empty() && text.back() == '+') {
    range.low = Number(text.substr(0, text.size() - 1), text);
    return range;
  }
  const std::size_t dash = text.find('-');
  if (dash != std::string_view::npos) {
    range.low = Number(text.substr(0, dash), text);
    range.high = Number(text.substr(dash + 1), text);
    if (range.high < range.low) Fail("the range \"" + std::string(text) + "\" is empty");
    return range;
  }
  range.low = range.high = Number(text, text);
  return range;
}

void NeedWords(const std::vector<std::string_view>& words, std::size_t count,
               std::string_view term) {
  if (words.size() != count) {
    Fail("\"" + std::string(term) + "\" has " +
         (words.size() < count ? "too few" : "too many") + " words");
  }
}

Term ParseTerm(std::string_view text) {
  std::vector<std::string_view> words = Words(text);
  if (words.empty()) Fail("an empty condition");
  Term term;
  // "not" must come before "our" or "partner": "not partner hcp 6-9" is negated, partner's, hcp 6
  // to 9.
  std::size_t at = 0;
  if (words[at] == "not") {
    term.negated = true;
    ++at;
  }
  if (at < words.size() && (words[at] == "our" || words[at] == "partner")) {
    term.whose = words[at] == "our" ? Term::kOurs : Term::kPartners;
    ++at;
  }
  words.erase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(at));
  if (words.empty()) Fail("\"" + std::string(text) + "\" names nothing to test");
  const std::string_view head = words[0];
  if (head == "hcp") {
    NeedWords(words, 2, text);
    term.kind = Term::kHcp;
    term.range = ParseRange(words[1]);
  } else if (head == "keycards") {
    NeedWords(words, 2, text);
    term.kind = Term::kKeycards;
    term.range = ParseRange(words[1]);
  } else if (head == "balanced" || head == "vulnerable" || head == "rule20") {
    NeedWords(words, 1, text);
    term.kind = head == "balanced"   ? Term::kBalanced
                : head == "rule20" ? Term::kRuleOf20 : Term::kVulnerable;
  } else if (head == "stopper" || head == "queen" || head == "longest") {
    NeedWords(words, 2, text);
    term.kind = head == "stopper" ? Term::kStopper
                : head == "queen" ? Term::kQueen : Term::kLongest;
    term.suit = NeedSuit(words[1]);
  } else if (head == "top3" || head == "top5") {
    NeedWords(words, 3, text);
    term.kind = head == "top3" ? Term::kTop3 : Term::kTop5;
    term.suit = NeedSuit(words[1]);
    term.range = ParseRange(words[2]);
  } else if (SuitRef suit; ParseSuit(head, suit)) {
    term.suit = suit;
    if (words.size() == 3 && (words[1] == ">=" || words[1] == ">" || words[1] == "below")) {
      term.kind = words[1] == ">"    ? Term::kLonger
                  : words[1] == ">=" ? Term::kLongerOrEqual : Term::kRanksBelow;
      term.other = NeedSuit(words[2]);
    } else {
      NeedWords(words, 2, text);
      term.kind = Term::kLength;
      term.range = ParseRange(words[1]);
    }
  } else {
    Fail("unknown condition \"" + std::string(text) + "\"");
  }
  const bool shared = term.kind == Term::kHcp || term.kind == Term::kLength ||
                      term.kind == Term::kKeycards;
  if (term.whose != Term::kMine && !shared) {
    Fail("\"our\" and \"partner\" go only with hcp, suit lengths and keycards");
  }
  if (term.whose == Term::kPartners && term.kind == Term::kKeycards) {
    Fail("\"partner keycards\" is not known; use \"our keycards\"");
  }
  return term;
}

// A default CallShape is a pass, which the "P" case returns unchanged. A parenthesised call is
// parsed recursively and marked theirs. Wildcards and opponents' calls are refused for the call to
// make.
CallShape ParseCall(std::string_view word, bool in_auction) {
  CallShape call;
  if (word.size() >= 2 && word.front() == '(' && word.back() == ')') {
    if (!in_auction) Fail("the call to make cannot be an opponent's (in parentheses)");
    call = ParseCall(word.substr(1, word.size() - 2), true);
    if (call.kind == CallShape::kPass) {
      Fail("opponents' passes are not written in an auction");
    }
    if (call.kind == CallShape::kAnyCalls) Fail("\"...\" cannot be an opponent's call");
    call.theirs = true;
    return call;
  }
  if (word == "P" || word == "Pass") return call;
  if (word == "X" || word == "XX") {
    call.kind = word == "X" ? CallShape::kDouble : CallShape::kRedouble;
    return call;
  }
  if (word == "*" || word == "bid" || word == "...") {
    if (!in_auction) Fail("the call to make must be one call, not \"" + std::string(word) + "\"");
    call.kind = word == "*" ? CallShape::kAnyCall
                : word == "bid" ? CallShape::kAnyBid : CallShape::kAnyCalls;
    return call;
  }
  // A level digit followed by "NT" or a suit, so "2M" is a 2-level bid in variable suit M;
  // anything else falls through to the error.
  if (word.size() >= 2 && word[0] >= '1' && word[0] <= '7') {
    call.kind = CallShape::kBid;
    call.level = word[0] - '0';
    const std::string_view strain = word.substr(1);
    if (strain == "NT") {
      call.no_trump = true;
      return call;
    }
    if (ParseSuit(strain, call.suit)) return call;
  }
  Fail("\"" + std::string(word) + "\" is not a call (1C..7NT, P, X, XX, 2M, 3x ...)");
}

void NoteVariable(const SuitRef& suit, Rule& rule) {
  if (suit.variable >= 0) rule.variables |= 1u << suit.variable;
}

Rule ParseRule(std::string_view line) {
  const std::vector<std::string_view> fields = Split(line, '|');
  if (fields.size() != 3) {
    Fail("a rule has three fields separated by \"|\": auction and call, conditions, meaning");
  }
  Rule rule;
  std::vector<std::string_view> head = Words(fields[0]);
  // "open 1C" keeps just the call; otherwise every word before "->" is an auction call, and any
  // "..." marks the rule open-ended.
  if (head.size() == 2 && head[0] == "open") {
    head.erase(head.begin());
  } else {
    if (head.size() < 2 || head[head.size() - 2] != "->") {
      Fail("the first field is \"open CALL\" or \"AUCTION -> CALL\"");
    }
    for (std::size_t i = 0; i + 2 < head.size(); ++i) {
      rule.auction.push_back(ParseCall(head[i], true));
      if (rule.auction.back().kind == CallShape::kAnyCalls) rule.open_ended = true;
    }
    // Only the call after "->" is left.
    head.erase(head.begin(), head.end() - 1);
  }
  rule.call = ParseCall(head[0], false);
  // An empty conditions field means no clauses at all; each clause is a list of alternatives.
  if (!fields[1].empty()) {
    for (std::string_view clause : Split(fields[1], ',')) {
      Clause terms;
      for (std::string_view text : SplitOr(clause)) terms.push_back(ParseTerm(text));
      rule.conditions.push_back(std::move(terms));
    }
  }
  if (fields[2].empty()) Fail("the rule has no meaning (third field)");
  rule.meaning = std::string(fields[2]);
  for (const CallShape& call : rule.auction) NoteVariable(call.suit, rule);
  NoteVariable(rule.call.suit, rule);
  for (const Clause& clause : rule.conditions) {
    for (const Term& term : clause) {
      NoteVariable(term.suit, rule);
      NoteVariable(term.other, rule);
      // Testing keycards also uses the trump variable.
      if (term.kind == Term::kKeycards) rule.variables |= 1u << kVarTrumps;
    }
  }
  return rule;
}

}  // namespace

BiddingSystem::BiddingSystem() : rules_(std::make_unique<Rules>()) {}
BiddingSystem::~BiddingSystem() = default;
BiddingSystem::BiddingSystem(BiddingSystem&&) noexcept = default;
BiddingSystem& BiddingSystem::operator=(BiddingSystem&&) noexcept = default;
// A deep copy, so copies never share their rule list.
BiddingSystem::BiddingSystem(const BiddingSystem& other)
    : rules_(std::make_unique<Rules>(*other.rules_)) {}
BiddingSystem& BiddingSystem::operator=(const BiddingSystem& other) {
  rules_ = std::make_unique<Rules>(*other.rules_);
  return *this;
}

std::size_t BiddingSystem::RuleCount() const { return rules_->list.size(); }

BiddingSystem BiddingSystem::Parse(std::string_view text) {
  BiddingSystem system;
  int number = 0;
  for (std::string_view line : Split(text, '\n')) {
    ++number;
    // Skipped lines still advance number, so reported and stored line numbers match the file.
    if (line.empty() || line.front() == '#') continue;
    try {
      system.rules_->list.push_back(ParseRule(line));
      system.rules_->list.back().line = number;
    } catch (const LineError& error) {
      throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
    }
  }
  // A text holding only comments or blank lines is refused.
  if (system.rules_->list.empty()) throw std::runtime_error("the system has no rules");
  return system;
}

BiddingSystem BiddingSystem::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return Parse(text.str());
  } catch (const std::runtime_error& error) {
    // The message reads like "FILE, line N: reason".
    throw std::runtime_error(file.string() + ", " + error.what());
  }
}

}  // namespace korvale::libtool

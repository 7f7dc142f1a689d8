#pragma once
// The text of `korvale-library --help`: every option, the deal selection,
// the scripted-call rules, the award rule and the reference bidder.

namespace korvale::libtool {

const char* HelpText();

}  // namespace korvale::libtool

/*
 * Run turns the fake keyboard running out of script into false, and Trimmed strips only trailing
 * blanks.
 */
#include "support/harness.h"

namespace korvale::testing {

bool Harness::Run(Step first) {
  try {
    RunLoop(program_, first);
    return true;
  } catch (const ScriptExhausted&) {
    return false;
  }
}

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace korvale::testing

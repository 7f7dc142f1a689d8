#pragma once
// The serial settings of a remote game: renewed from the defaults at every
// set-up, never stored, handed to the port as the conventional option text.

#include <string>
#include <string_view>

namespace korvale {

struct LinkSettings {
  std::string Adapter = "1";  // COM1 or COM2
  std::string Speed = "300";
  std::string Parity = "E";   // S, O, M, E or N
  std::string DataBits = "7";
  std::string StopBits = "1";

  // "COM1:300,E,7,1,RS,CS10000,DS10000,CD20000" with the defaults: RTS held
  // off, CTS and DSR within 10 s, carrier detect within 20 s.
  std::string OptionText() const;
};

// The items of the settings screen, by the key that selects them.
struct SettingItem {
  char key;
  int row;
  int length;
  std::string LinkSettings::*field;
};
// The item of key '1'..'5', or null.
const SettingItem* FindSettingItem(char key);

// Whether the settings screen takes `text` for the item: a speed that occurs
// in the list of rates written one after the other, a parity letter of
// "SOMEN", stop bits and adapter 1 or 2, data bits 4 to 8.
bool SettingAccepted(char key, std::string_view text);

}  // namespace korvale

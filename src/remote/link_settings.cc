#include "remote/link_settings.h"

namespace korvale {

namespace {

// The ten rates 75 to 9600 written one after the other: a speed is taken
// when it occurs anywhere in this text, so pieces such as "96" pass here and
// fail at the port.
constexpr std::string_view kRates = "7511015030060012001800240048009600";

constexpr SettingItem kItems[] = {
    {'1', 3, 4, &LinkSettings::Speed},
    {'2', 4, 1, &LinkSettings::Parity},
    {'3', 5, 1, &LinkSettings::StopBits},
    {'4', 6, 1, &LinkSettings::Adapter},
    {'5', 7, 1, &LinkSettings::DataBits},
};

}  // namespace

std::string LinkSettings::OptionText() const {
  return "COM" + Adapter + ":" + Speed + "," + Parity + "," + DataBits + "," +
         StopBits + ",RS" + ",CS10000" + ",DS10000" + ",CD20000";
}

const SettingItem* FindSettingItem(char key) {
  for (const SettingItem& item : kItems) {
    if (item.key == key) return &item;
  }
  return nullptr;
}

bool SettingAccepted(char key, std::string_view text) {
  if (text.empty()) return false;
  switch (key) {
    case '1': return kRates.find(text) != std::string_view::npos;
    case '2': return text.size() == 1 && std::string_view("SOMEN").find(text[0]) != std::string_view::npos;
    case '3':
    case '4': return text == "1" || text == "2";
    case '5': return text.size() == 1 && text[0] > '3' && text[0] < '9';
    default: return false;
  }
}

}  // namespace korvale

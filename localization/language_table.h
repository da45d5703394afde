#pragma once
// The current-language button of the main menu and the table of languages
// that it opens.
#include <array>
#include <bitset>
#include <functional>

#include "localization/languages.h"
#include "platform/scheduler.h"
#include "platform/services.h"
#include "platform/stage.h"
#include "platform/store.h"

namespace localization {

class LanguageTable {
 public:
  LanguageTable(platform::Stage& stage, platform::Store& terranom, platform::Ads& ads,
                platform::Scheduler& scheduler);
  ~LanguageTable();

  // Wired by the game: apply a pack by index, play the click, refresh the menu.
  std::function<void(int)> applyPack;
  std::function<void()> click;
  std::function<void()> automat_smena_Language;
  // Lays out unseen what the screen beneath would show in a language.
  std::function<void(int)> prepare;

  void poyavlenie_Tabl_Language();
  // The main menu shows the button of the active language and wires it.
  void showButton(int index);
  void hideButton(int index);
  bool open() const { return panel_Vibor_Language.shown(); }
  platform::Control button(int index) const { return massiv_Vibor_Language[index]; }

 private:
  void fillTable();
  void prepareLanguages();
  void labelButton(int index);
  void fl_massiv_Vibor_Language(int index);
  void fl__Lang(int index);
  void Slushateli_Tabl_Language(int index);

  platform::Stage& stage_;
  platform::Store& terranom_;
  platform::Ads& ads_;
  platform::Scheduler& scheduler_;
  platform::TimerId preparing_ = 0;  // readies each language's fonts while the table is open
  std::bitset<kTableSize> prepared_;
  platform::Control panel_Vibor_Language;                           // the table
  std::array<platform::Control, kTableSize> entries_;               // its entries _Lang_<Y>
  std::array<platform::Control, kTableSize> massiv_Vibor_Language;  // buttons lang_<Y>, one control
  bool tableFilled_ = false;
  int labelled_ = -1;  // the language the button is labelled for
};

}  // namespace localization

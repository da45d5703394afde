#include "localization/language_table.h"

#include <string>

namespace localization {

LanguageTable::LanguageTable(platform::Stage& stage, platform::Store& terranom, platform::Ads& ads)
    : stage_(stage),
      terranom_(terranom),
      ads_(ads),
      panel_Vibor_Language(stage.create("panels/LanguageTable")) {
  for (int k = 0; k < kTableSize; ++k) {
    const Language& l = kLanguages[k];
    auto& b = massiv_Vibor_Language[k];
    b = stage.create("controls/LanguageButton");
    b.set("objectName", "lang_" + std::string(l.stem));
    b.set("tag", l.tag);  // first: the tag picks the font the name is laid out in
    b.set("label", l.ownName);
    b.setPos(420, 60);
    auto entry = panel_Vibor_Language["_Lang_" + std::string(l.stem)];
    entry.set("tag", l.tag);
    entry["label"].setText(l.ownName);
  }
}

void LanguageTable::poyavlenie_Tabl_Language() {
  stage_.add(panel_Vibor_Language);
  for (int k = 0; k < kTableSize; ++k)
    panel_Vibor_Language["_Lang_" + std::string(kLanguages[k].stem)].onTap(
        [this, k] { fl__Lang(k); });
}

void LanguageTable::showButton(int index) {
  if (index < 0 || index >= kTableSize) return;
  stage_.add(massiv_Vibor_Language[index]);
  massiv_Vibor_Language[index].onTap([this, index] { fl_massiv_Vibor_Language(index); });
}

void LanguageTable::hideButton(int index) {
  if (index < 0 || index >= kTableSize) return;
  massiv_Vibor_Language[index].clearTap();
  stage_.remove(massiv_Vibor_Language[index]);
}

void LanguageTable::fl_massiv_Vibor_Language(int index) {
  if (click) click();
  poyavlenie_Tabl_Language();
  hideButton(index);
}

void LanguageTable::fl__Lang(int index) {
  if (applyPack) applyPack(index);
  Slushateli_Tabl_Language(index);
}

void LanguageTable::Slushateli_Tabl_Language(int index) {
  if (click) click();
  if (automat_smena_Language) automat_smena_Language();
  for (int k = 0; k < kTableSize; ++k)
    panel_Vibor_Language["_Lang_" + std::string(kLanguages[k].stem)].clearTap();
  stage_.remove(panel_Vibor_Language);
  showButton(index);
  terranom_.set("Smena_Languge", static_cast<double>(index));
  ads_.analytics("Язык", std::to_string(index));
}

}  // namespace localization

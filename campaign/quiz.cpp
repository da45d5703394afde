#include "campaign/quiz.h"

#include <string>

#include "campaign/quiz_places.h"
#include "shell/screens.h"

namespace campaign {

using platform::Control;
using namespace places;
using shell::PictureKind;

Quiz::Quiz(shell::Services& s, shell::Player& p, Round& round, Answers& answers,
           shell::StatusBar& bar, shell::Sounds& sounds, const shell::Texts& texts,
           const shell::CountryTables& countries, shell::Pictures& pictures,
           std::vector<shell::CombinedRow>& pool, int& N)
    : s_(s),
      p_(p),
      r_(round),
      answers_(answers),
      bar_(bar),
      sounds_(sounds),
      texts_(texts),
      countries_(countries),
      pictures_(pictures),
      pool_(pool),
      N_(N),
      Btn_Podskaz(s.stage.create("panels/HintButton")),
      Panel_vopros(s.stage.create("panels/QuestionLabel")) {
  Btn_Podskaz.setPos(416, 24);
  Panel_vopros.setPos(-253, 232);
  answers_.onTimeOut = [this] { timeOut(); };
}

void Quiz::ScreenFlagQuiz(Control screen) { enter(screen, true); }
void Quiz::ScreenAnswerQuiz(Control screen) { enter(screen, false); }

void Quiz::enter(Control screen, bool flags) {
  screen_ = screen;
  flags_ = flags;
  picture_ = screen_["Karta"];
  for (int k = 0; k < 4; ++k) {
    options_[k] = screen_[(flags ? "flag_" : "karta_vibor_") + std::to_string(k + 1)];
    covers_[k] = screen_[(flags ? "shtora" : "Shtora_6kadr_") + std::to_string(k + 1)];
    if (flags) flagSlots_[k] = screen_["flag_slot_" + std::to_string(k + 1)];
  }
  s_.ads.showBanner();
  N_ = flags ? shell::ScreenFlagQuiz : shell::ScreenAnswerQuiz;
  bar_.showAtTop();
  r_.Verno_NUMBER = 0;
  bar_.refresh(p_, shell::experienceShare(p_));
  bar_.setLabels(texts_[6], texts_[7]);
  screen_["txt_People"].setText(texts_[17]);
  screen_["txt_Stolica_S"].setText(texts_[18]);
  r_.Kol_Voprosov = roundTotal(level(), r_.initialCount);
  bar_.setCounter(counter());
  nextQuestion();
  screen_["btn_Nazad"].onTap([this] {
    if (fl_btn_Nazad) fl_btn_Nazad();
  });
}

std::string Quiz::counter() const {
  return std::to_string(r_.Verno_Otvet + 1) + " / " + std::to_string(r_.Kol_Voprosov);
}

Control Quiz::option(int k) const { return options_[k]; }

Control Quiz::cover(int k) const { return covers_[k]; }

void Quiz::nextQuestion() {
  r_.draw =
      drawOptions(static_cast<int>(pool_.size()), level(), [this] { return s_.random.next(); });
  if (flags_)
    layFlagQuestion();
  else
    layTextQuestion();
  s_.stage.add(Btn_Podskaz);
  Btn_Podskaz.setOpacity(1);
  Btn_Podskaz.onTap([this] { fl_Btn_Podskaz(); });
  s_.stage.add(answers_.display());
  answers_.startTimer();
  for (int k = 0; k < 4; ++k) option(k).onTap([this, k] { tap(k); });
}

void Quiz::spendHint() {
  Btn_Podskaz.clearTap();
  Btn_Podskaz.setOpacity(kSpentHint);  // looks spent until the next question
}

void Quiz::layFlagQuestion() {
  const shell::CombinedRow& asked = row(r_.draw.askedPosition());
  for (int k = 0; k < 4; ++k) {
    const shell::Country& c = *row(r_.draw.options[k]).facts;
    option(k).setPos(kFlagSlots[k].x, kFlagSlots[k].y);
    option(k).setFlag("visible", true);
    pictures_.show(pictures_.of(PictureKind::Flag, c.continent, c.index), flagSlots_[k]);
    cover(k).setPos(kFlagSlots[k].x, kFlagSlots[k].y);
  }
  pictures_.show(pictures_.of(PictureKind::Map, asked.facts->continent, asked.facts->index),
                 picture_);
  screen_["txt_Stolica"].setText(asked.Stolica);
  screen_["txt_Naselenie"].setText(asked.facts->Naseleniye);
  screen_["txt_NameCountry"].setText(asked.NameCountry);
}

void Quiz::layTextQuestion() {
  q_ = textQuestion(level(), r_.fon_indikator_Vibor_Uroven, r_.Verno_Otvet);
  const shell::CombinedRow& asked = row(r_.draw.askedPosition());
  for (int k = 0; k < 4; ++k) {
    option(k).setPos(kCardSlots[k].x, kCardSlots[k].y);
    option(k).setFlag("visible", true);
    option(k)["txt_karta_vibor_" + std::to_string(k + 1)].setText(
        cell(row(r_.draw.options[k]), q_.options));
    cover(k).setPos(kCardSlots[k].x + (k % 2 ? 0 : 1), kCardSlots[k].y);
  }
  pictures_.show(pictures_.of(q_.picture, asked.facts->continent, asked.facts->index), picture_);
  auto card = [this, &asked](const char* name, Line how, const std::string& fact) {
    screen_[name].setText(line(asked, how, fact));
    screen_[name].setFlag("masked", masked(how));
  };
  card("txt_Stolica", q_.capital, asked.Stolica);
  card("txt_Naselenie", q_.population, asked.facts->Naseleniye);
  card("txt_NameCountry", q_.name, asked.NameCountry);
  if (q_.labelSlot) {
    Panel_vopros["txt_panel_vopros"].setText(texts_[q_.labelSlot]);
    Panel_vopros.setPos(-253, 232);
    s_.stage.add(Panel_vopros);
    s_.tweens.to(Panel_vopros, {240, 232, {}, {}}, 1.0, platform::Ease::OutBack);
  }
}

void Quiz::leave() {
  s_.tweens.stop(Panel_vopros);
  Panel_vopros.setPos(-253, 232);
  s_.stage.remove(Panel_vopros);
  answers_.stopTimer();
  s_.stage.remove(Btn_Podskaz);
  s_.stage.remove(answers_.display());
  spendHint();
  takeDownQuestion();
}

void Quiz::restartQuestion() {
  p_.sec = answers_.allowance();
  answers_.stopTimer();
  answers_.startTimer();
}

}  // namespace campaign

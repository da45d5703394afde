#include "campaign/quiz.h"

#include <algorithm>
#include <string>

#include "campaign/quiz_places.h"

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
  Btn_Podskaz.setOpacity(1);
  Btn_Podskaz.setPos(416, 24);
  Panel_vopros.setPos(-253, 232);
  answers_.onTimeOut = [this] {
    // The first question of a mixed level stays open: only a right answer ends it.
    if (flags_ && mixedRound(level(), r_.fon_indikator_Vibor_Uroven)) return;
    startSlideOut();
  };
}

void Quiz::ScreenFlagQuiz(Control screen) { enter(screen, true); }
void Quiz::ScreenAnswerQuiz(Control screen) { enter(screen, false); }

void Quiz::enter(Control screen, bool flags) {
  screen_ = screen;
  flags_ = flags;
  s_.ads.showBanner();
  N_ = flags ? 4 : 6;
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

Control Quiz::option(int k) const {
  return screen_[(flags_ ? "flag_" : "karta_vibor_") + std::to_string(k + 1)];
}

Control Quiz::cover(int k) const {
  return screen_[(flags_ ? "shtora" : "Shtora_6kadr_") + std::to_string(k + 1)];
}

void Quiz::nextQuestion() {
  r_.draw =
      drawOptions(static_cast<int>(pool_.size()), level(), [this] { return s_.random.next(); });
  if (flags_)
    layFlagQuestion();
  else
    layTextQuestion();
  s_.stage.add(Btn_Podskaz);
  Btn_Podskaz.onTap([this] { fl_Btn_Podskaz(); });
  s_.stage.add(answers_.display());
  answers_.startTimer();
  for (int k = 0; k < 4; ++k) option(k).onTap([this, k] { tap(k); });
  open_ = true;
}

void Quiz::layFlagQuestion() {
  const shell::CombinedRow& asked = row(r_.draw.askedPosition());
  for (int k = 0; k < 4; ++k) {
    const shell::Country& c = *row(r_.draw.options[k]).facts;
    option(k).setPos(kFlagSlots[k].x, kFlagSlots[k].y);
    option(k).setFlag("visible", true);
    pictures_.show(pictures_.of(PictureKind::Flag, c.continent, c.index), option(k)["slot"]);
    cover(k).setPos(kFlagSlots[k].x, kFlagSlots[k].y);
  }
  pictures_.show(pictures_.of(PictureKind::Map, asked.facts->continent, asked.facts->index),
                 screen_["Karta"]);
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
  pictures_.show(pictures_.of(q_.picture, asked.facts->continent, asked.facts->index),
                 screen_["Karta"]);
  screen_["txt_Stolica"].setText(line(asked, q_.capital, asked.Stolica));
  screen_["txt_Naselenie"].setText(line(asked, q_.population, asked.facts->Naseleniye));
  screen_["txt_NameCountry"].setText(line(asked, q_.name, asked.NameCountry));
  if (q_.labelSlot) {
    Panel_vopros["txt_panel_vopros"].setText(texts_[q_.labelSlot]);
    Panel_vopros.setPos(-253, 232);
    s_.stage.add(Panel_vopros);
    s_.tweens.to(Panel_vopros, {240, 232, {}, {}}, 1.0, platform::Ease::OutBack);
  }
}

void Quiz::startSlideOut() {
  open_ = false;
  Btn_Podskaz.clearTap();  // a question that is over takes no hint
  if (slide_ && s_.scheduler.active(slide_)) return;
  ticks_ = 0;
  slide_ = s_.scheduler.every(45, [this] { slideTick(); });
}

void Quiz::slideTick() {
  auto moveX = [this](int k, double dx) { option(k).setPos(option(k).x() + dx, option(k).y()); };
  moveX(0, -20);
  if (option(0).x() < 100) moveX(1, 20);
  if (option(1).x() > 380) moveX(2, -40);
  if (option(2).x() < 100) moveX(3, 40);
  double allowance = answers_.allowance();
  if (p_.sec > 0 && p_.sec <= allowance) {
    Control badge = answers_.badge();
    badge.setOpacity(badge.opacity() - 0.05);
    badge.set("sx", badge.number("sx") * 1.06);
    badge.set("sy", badge.number("sy") * 1.07);
    p_.sec = allowance;
  } else {
    p_.sec = allowance + 1;
  }
  if (++ticks_ == 20) questionEnd();
}

void Quiz::takeDownQuestion() {
  s_.scheduler.cancel(slide_);
  slide_ = 0;
  answers_.hideBadge();
  screen_["text_prav"].setFlag("visible", false);
  screen_["text_prav"].setOpacity(1);
  for (int k = 0; k < 4; ++k) {
    option(k).setFlag("visible", false);
    option(k).setFlag("correct", false);
    option(k).setOpacity(1);
    option(k).clearTap();
    cover(k).setFlag("visible", false);
    cover(k).setOpacity(1);
  }
  screen_["Karta"].setFlag("visible", true);
}

void Quiz::questionEnd() {
  p_.sec = answers_.allowance();
  takeDownQuestion();
  bool mixed = mixedRound(level(), r_.fon_indikator_Vibor_Uroven);
  if (mixed && flags_) {
    Btn_Podskaz.clearTap();
    if (show) show(6);
    return;
  }
  if (mixed) {
    s_.tweens.stop(Panel_vopros);
    Panel_vopros.setPos(-253, 232);
    s_.stage.remove(Panel_vopros);
    bar_.setCounter(counter());
    return goOnOrEnd(r_.Verno_Otvet != 12);
  }
  consumeAsked();
  bar_.setCounter(counter());
  if (freePlay()) return goOnOrEnd(r_.Verno_Otvet != 12);
  goOnOrEnd(roundGoesOn(static_cast<int>(pool_.size()), r_.initialCount));
}

void Quiz::consumeAsked() {
  int asked = r_.draw.askedPosition();
  r_.lastAsked = row(asked).facts;
  pool_.erase(pool_.begin() + asked);
  if (!freePlay() || pool_.size() >= 4) return;
  // A small free-play pool starts again from the chosen parts of the world,
  // without the country just asked.
  pool_ = countries_.combine(chosenContinents(r_));
  std::erase_if(pool_, [this](const shell::CombinedRow& c) { return c.facts == r_.lastAsked; });
}

void Quiz::goOnOrEnd(bool goOn) {
  if (goOn)
    nextQuestion();
  else
    roundEnd();
}

void Quiz::roundEnd() {
  s_.stage.remove(Btn_Podskaz);
  s_.stage.remove(answers_.display());
  Btn_Podskaz.clearTap();
  answers_.stopTimer();
  if (show) show(7);
}

void Quiz::leave() {
  s_.tweens.stop(Panel_vopros);
  Panel_vopros.setPos(-253, 232);
  s_.stage.remove(Panel_vopros);
  answers_.stopTimer();
  s_.stage.remove(Btn_Podskaz);
  s_.stage.remove(answers_.display());
  Btn_Podskaz.clearTap();
  takeDownQuestion();
  open_ = false;
}

void Quiz::restartQuestion() {
  p_.sec = answers_.allowance();
  answers_.stopTimer();
  answers_.startTimer();
}

}  // namespace campaign

#include "shell/lives.h"

#include <cmath>

#include "shell/life_rules.h"

namespace shell {

namespace {
std::uint32_t clock32(const platform::WallClock& c) {
  return static_cast<std::uint32_t>(static_cast<std::uint64_t>(c.msSince1970()));
}
}  // namespace

LifeTimer::LifeTimer(Services& s, Player& p, StatusBar& bar, const int& N)
    : s_(s), p_(p), bar_(bar), N_(N) {}

void LifeTimer::creditOfflineAndStart() {
  Stored t{s_.time};
  Stored k{s_.terranom};
  OfflineInput in;
  in.lives = k.whole("Zhizni", kIntMin, kIntMax);
  if (auto tick = t.number("millisec_live", 0, 4294967295.0))
    in.lastTick = static_cast<std::uint32_t>(*tick);
  in.period = t.number("min_Live", 1, 1e6).value_or(20);
  in.countdown = t.number("min_Live_ostatok", -1e6, 1e6);
  in.now = clock32(s_.clock);
  OfflineCredit credit = creditOffline(in);
  if (credit.videoOffered) {
    p_.video_popoln_10_zhizney = 1;
    s_.terranom.set("video_popoln_10_zhizney", 1.0);
  }
  if (credit.lives) {
    p_.Zhizni = *credit.lives;
    p_.min_Live = credit.countdown;
    p_.sec_Live = 0;
    s_.terranom.set("Zhizni", static_cast<double>(p_.Zhizni));
  }
  _timer_Live = s_.scheduler.every(1000, [this] {
    if (attached_) on_timer_Live();
  });
  attached_ = p_.Zhizni < kRegenerationCap;
}

void LifeTimer::on_timer_Live() {
  s_.time.set("millisec_live", static_cast<double>(clock32(s_.clock)));
  s_.time.set("min_Live_ostatok", p_.min_Live);
  s_.time.flush();
  std::string text = countdownText(p_.min_Live, p_.sec_Live);
  if (p_.video_popoln_10_zhizney == 0 && panel_) panel_->showCountdown(text);
  if (N_ == 2 || N_ == 3 || N_ == 4 || N_ == 6) bar_.setCountdown(text);
  if (p_.min_Live == 0 && p_.sec_Live == 0) {
    p_.min_Live = Stored{s_.time}.number("min_Live", 1, 1e6).value_or(20) - 1;
    p_.sec_Live = 59;
    p_.video_popoln_10_zhizney = 1;
    s_.terranom.set("video_popoln_10_zhizney", 1.0);
    if (panel_) panel_->offerVideo();
    if (p_.Zhizni < kRegenerationCap) {
      p_.Zhizni += 1;
      s_.terranom.set("Zhizni", static_cast<double>(p_.Zhizni));
      if (N_ == 2 || N_ == 4 || N_ == 6) bar_.setLives(p_);
    } else {
      attached_ = false;
    }
  } else if (p_.sec_Live == 0) {
    p_.sec_Live = 60;
    p_.min_Live -= 1;
  }
  p_.sec_Live -= 1;
}

LivesPanel::LivesPanel(Services& s, Player& p, StatusBar& bar, Sounds& sounds, const Texts& texts,
                       const int& N)
    : s_(s),
      p_(p),
      bar_(bar),
      sounds_(sounds),
      texts_(texts),
      N_(N),
      Panel_Popoln_Zhizni(s.stage.create("panels/LivesPanel")),
      animation_pokupka_zhizni(s.stage.create("panels/LivesGain")) {
  animation_pokupka_zhizni.setPos(240, 400);
}

void LivesPanel::showLivesPanel() {
  s_.stage.add(Panel_Popoln_Zhizni);
  Panel_Popoln_Zhizni["txt_Izrashodovali"].setText(texts_[19]);
  Panel_Popoln_Zhizni["txt_Play_Video"].setText(texts_[21]);
  Panel_Popoln_Zhizni["txt_VosstanovitZhizni_money"].setText(texts_[8]);
  auto video = Panel_Popoln_Zhizni["video_Zhizn"];
  if (p_.video_popoln_10_zhizney == 1) {
    video.onTap([this] { fl_video_Zhizn(); });
    video.setOpacity(1);
  } else {
    video.clearTap();
    video.setOpacity(0.2);
  }
  Panel_Popoln_Zhizni["Ex"].onTap([this] { fl_CloseWindow(); });
  Panel_Popoln_Zhizni["btn_VosstanovitZhizni_money"].onTap(
      [this] { fl_btn_VosstanovitZhizni_money(); });
}

void LivesPanel::offerVideo() {
  Panel_Popoln_Zhizni["txt_time_video"].setText("");
  auto video = Panel_Popoln_Zhizni["video_Zhizn"];
  video.onTap([this] { fl_video_Zhizn(); });
  video.setOpacity(1);
}

void LivesPanel::showCountdown(const std::string& text) {
  Panel_Popoln_Zhizni["txt_time_video"].setText(text);
}

void LivesPanel::fl_video_Zhizn() {
  sounds_.click();
  if (!s_.ads.rewardedReady()) {
    if (openServerError) openServerError();
    return;
  }
  s_.ads.showRewarded([this] { onRewardGranted(); }, [] {}, [] {});
}

void LivesPanel::onRewardGranted() {
  if ((N_ == 4 || N_ == 6) && restartQuestion) restartQuestion();
  p_.Zhizni += kVideoLives;
  s_.terranom.set("Zhizni", static_cast<double>(p_.Zhizni));
  bar_.setLives(p_);
  p_.video_popoln_10_zhizney = 0;
  s_.terranom.set("video_popoln_10_zhizney", 0.0);
  i_pokupka_zhizni = kVideoLives;
  pokupka_v_priloshenii_zhizni();
}

void LivesPanel::fl_btn_VosstanovitZhizni_money() {
  sounds_.click();
  if (p_.Money < kLifePrice) return;
  p_.Money -= kLifePrice;
  s_.terranom.set("Money", static_cast<double>(p_.Money));
  bar_.setMoney(p_);
  p_.Zhizni += 1;
  s_.terranom.set("Zhizni", static_cast<double>(p_.Zhizni));
  bar_.setLives(p_);
  i_pokupka_zhizni = 1;
  pokupka_v_priloshenii_zhizni();
}

void LivesPanel::pokupka_v_priloshenii_zhizni() {
  s_.stage.add(animation_pokupka_zhizni);
  animation_pokupka_zhizni["txt_datchik_zhizni"].setText("+" + std::to_string(i_pokupka_zhizni));
  platform::Control clip = animation_pokupka_zhizni;
  s_.tweens.to(clip, {240, 400, 8, 0}, 2.0, platform::Ease::Out, [this, clip] {
    clip.setOpacity(1);
    clip.setScale(1);
    s_.stage.remove(clip);
  });
  unwire();
  s_.stage.remove(Panel_Popoln_Zhizni);
}

void LivesPanel::unwire() {
  Panel_Popoln_Zhizni["video_Zhizn"].clearTap();
  Panel_Popoln_Zhizni["btn_VosstanovitZhizni_money"].clearTap();
  Panel_Popoln_Zhizni["Ex"].clearTap();
}

void LivesPanel::fl_CloseWindow() {
  sounds_.click();
  unwire();
  s_.stage.remove(Panel_Popoln_Zhizni);
  if ((N_ == 4 || N_ == 6) && p_.Zhizni <= 0) {
    p_.Zhizni = 0;
    if (leaveRound) leaveRound();
  }
}

}  // namespace shell

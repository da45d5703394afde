#include "collections/connection.h"

#include "localization/world.h"

namespace collections {

Spinner::Spinner(shell::Services& s) : s_(s), Panel_Perehod(s.stage.create("panels/Spinner")) {
  Panel_Perehod.setPos(240, 300);
  Panel_Perehod.setOpacity(1);
}

void Spinner::Start_Perehod() {
  s_.stage.add(Panel_Perehod);
  if (!frame_) frame_ = s_.scheduler.eachFrame([this] { Animation_Perehod(); });
}

void Spinner::Stop_Perehod() {
  if (frame_) s_.scheduler.cancel(frame_);
  frame_ = 0;
  s_.stage.remove(Panel_Perehod);
}

void Spinner::Animation_Perehod() {
  platform::Control wheel = Panel_Perehod["Koleso_Rotat"];
  wheel.set("rotation", wheel.number("rotation") + 6);
}

Connection::Connection(shell::Services& s, shell::Player& p, Online& online, Spinner& spinner,
                       ServerErrorPanel& error, const int& N)
    : s_(s), p_(p), online_(online), spinner_(spinner), error_(error), N_(N) {}

void Connection::connectt_Server() {
  auto name = s_.terranom.text("_username");
  if (!name) return;
  if (hidePassport) hidePassport();
  spinner_.Start_Perehod();
  int attempt = ++attempt_;
  int from = N_;
  s_.backend.signIn(
      s_.config.gameId, *name,
      [this, attempt, from](platform::BackendClient client) {
        // The player may have gone elsewhere meanwhile: then the answer is dropped.
        if (attempt != attempt_ || from != N_) return spinner_.Stop_Perehod();
        handleConnect(client);
      },
      [this, attempt](std::string) {
        if (attempt == attempt_) handleError();
      });
}

void Connection::handleConnect(const platform::BackendClient& client) {
  online_._client = client;
  s_.backend.loadMyPlayerObject(client, [this, client](platform::PlayerObject object) {
    int flag = shell::Stored{s_.terranom}
                   .whole("User_country", 0, localization::kCountryCount - 1)
                   .value_or(0);
    std::string mail = s_.terranom.text("UserEmail").value_or("");
    s_.backend.save(client, p_.User_Level, flag, mail);
    object.level = p_.User_Level;
    object.flag = flag;
    online_._playerobject = object;
  });
  int attempt = attempt_;
  int from = N_;
  s_.backend.createOrJoinRoom(
      client, "test", "MyCode",
      [this, attempt, from] {
        if (attempt != attempt_ || from != N_) return spinner_.Stop_Perehod();
        handleJoin();
      },
      [this, attempt](std::string) {
        if (attempt == attempt_) handleError();
      });
}

void Connection::handleJoin() {
  error_.hide();
  spinner_.Stop_Perehod();
  if (openRating) openRating();
}

void Connection::handleError() {
  spinner_.Stop_Perehod();
  error_.open();
}

void Connection::fl_btn_Povtor_Server() {
  // The name of this run's Register, else the stored one: a later run's retry
  // still signs in as the player.
  std::optional<std::string> name = online_._username;
  if (!name) name = s_.terranom.text("_username");
  s_.backend.signIn(
      s_.config.gameId, name, [this](platform::BackendClient) { handleConnectPovtor(); },
      [this](std::string) {
        if (error_.shown()) error_.open();
      });
}

void Connection::handleConnectPovtor() { error_.close(); }

}  // namespace collections

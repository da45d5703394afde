#include "campaign/levels.h"

#include "shell/screens.h"

namespace campaign {

int continentSlot(int n) {
  return n == kFreePlay ? 27 : localization::info(level(n).continent).uiSlot;
}

int kindSlot(int n) {
  switch (level(n).kind) {
    case Kind::Capital:
      return 18;
    case Kind::Flags:
      return 1;
    case Kind::Location:
      return 25;
    case Kind::Population:
      return 17;
    case Kind::Currency:
      return 26;
    case Kind::World:
      return 27;
  }
  return 27;
}

Kind roundKind(int n, int freeKind) {
  if (n != kFreePlay) return level(n).kind;
  switch (freeKind) {
    case FreeCapital:
      return Kind::Capital;
    case FreeFlags:
      return Kind::Flags;
    case FreeLocation:
      return Kind::Location;
    case FreeCurrency:
      return Kind::Currency;
    default:
      return Kind::World;
  }
}

bool mixedRound(int n, int freeKind) { return roundKind(n, freeKind) == Kind::World; }
bool flagRound(int n, int freeKind) { return roundKind(n, freeKind) == Kind::Flags; }

int startScreen(int n) {
  if (n == kFreePlay) return shell::ScreenFreePlaySetup;
  // A mixed level opens with its one flag question.
  bool flags = flagRound(n, NoFreeKind) || mixedRound(n, NoFreeKind);
  return flags ? shell::ScreenFlagQuiz : shell::ScreenAnswerQuiz;
}

}  // namespace campaign

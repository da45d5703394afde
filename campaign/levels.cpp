#include "campaign/levels.h"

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

int startScreen(int n) {
  if (n == kFreePlay) return 3;
  Kind k = level(n).kind;
  return k == Kind::Flags || k == Kind::World ? 4 : 6;
}

}  // namespace campaign

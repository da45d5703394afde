#pragma once
// The state of the round being played, shared by the screens of a round.
#include <array>
#include <vector>

#include "campaign/levels.h"
#include "campaign/quiz_rules.h"
#include "shell/countries.h"

namespace campaign {

struct Round {
  int Verno_NUMBER = 0;      // round score
  int Verno_Otvet = 0;       // right answers
  int Ne_Verno_Otvet = 0;    // wrong answers and time-outs
  int Indikator_Oktava = 0;  // answer streak, 0-7; carries over into the next round
  int Kol_Voprosov = 0;      // counter total of the round
  int initialCount = 0;      // massiv_Karta_Clon: the pool's length at the start
  // fon_indikator_Vibor_Uroven: the free-play kind, 0 on campaign levels.
  int fon_indikator_Vibor_Uroven = NoFreeKind;
  // fon_indikator1..6, 1 = chosen, in the order Europe, Asia, NorthAmerica,
  // SoufAmerica, Australiya, Africa.
  std::array<int, 6> fon_indikator{};
  Draw draw{{1, 2, 3, 4}, 0};  // Sluch1..Sluch4 and Sluch5
};

// The chosen parts of the world in the free-play order.
std::vector<Continent> chosenContinents(const Round& r);

}  // namespace campaign

#include "campaign/round.h"

namespace campaign {

std::vector<Continent> chosenContinents(const Round& r) {
  std::vector<Continent> out;
  for (Continent c : shell::kFreePlayOrder)
    if (r.fon_indikator[static_cast<int>(c)] == 1) out.push_back(c);
  return out;
}

}  // namespace campaign

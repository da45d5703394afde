#pragma once
// What the benchmarks print and sample alike: a row of the table, its
// numbers, and a process's memory from /proc.
#include <cstdio>
#include <fstream>
#include <string>

namespace bench {

struct Memory {
  double rss = 0, pss = 0;  // MiB
};

// Of "self" or of a process id.
inline Memory memoryOf(const std::string& process) {
  std::ifstream f("/proc/" + process + "/smaps_rollup");
  Memory m;
  std::string line;
  double kb = 0;
  while (std::getline(f, line)) {
    if (std::sscanf(line.c_str(), "Rss: %lf", &kb) == 1) m.rss = kb / 1024;
    if (std::sscanf(line.c_str(), "Pss: %lf", &kb) == 1) m.pss = kb / 1024;
  }
  return m;
}

// One figure: name, measured, target, verdict (tab-separated).
inline void row(const std::string& name, const std::string& value, const std::string& target,
                bool ok) {
  std::printf("%s\t%s\t%s\t%s\n", name.c_str(), value.c_str(), target.c_str(), ok ? "ok" : "SHORT");
  std::fflush(stdout);
}

inline std::string fixed(double v, int digits = 1) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  return buf;
}

}  // namespace bench

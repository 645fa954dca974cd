// Time of one request inside the process, for the benchmark's growth plot:
// loads a database once, then answers every line of a request file a few
// times over with the program's own request handler, its output going to a
// string, and prints the fastest round's time per request in microseconds.
// Process start, loading and exit are outside the clock, so a request that
// costs microseconds is not lost in the noise of a load that costs seconds.
//
//   pyyntoaika DATABASE REQUESTS [ROUNDS]
//
// A target of this tree's build (bench/CMakeLists.txt); bench/run.sh also
// builds the same source against the first version's library.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

// The loader's header is in lataus/, and was in front/ in some older trees;
// the timer builds against those too.
#if __has_include("lataus/lataus.h")
#include "lataus/lataus.h"
#else
#include "front/lataus.h"
#endif
#include "front/pyynto.h"
#include "rules/saantokanta.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: pyyntoaika DATABASE REQUESTS [ROUNDS]\n";
    return 2;
  }
  const int kierroksia = argc > 3 ? std::atoi(argv[3]) : 3;
  Saantokanta kanta;
  if (!lue_kanta(kanta, argv[1])) return 1;
  std::ifstream tiedosto(argv[2]);
  std::vector<std::string> rivit;
  for (std::string rivi; std::getline(tiedosto, rivi);) rivit.push_back(rivi);
  if (rivit.empty()) return 1;

  std::ostringstream tuloste;
  std::streambuf* vanha = std::cout.rdbuf(tuloste.rdbuf());
  double paras = 1e300;
  for (int k = 0; k < kierroksia; ++k) {
    tuloste.str("");
    const auto alku = std::chrono::steady_clock::now();
    for (const std::string& rivi : rivit) prosessoi_muunnos(kanta, rivi);
    const auto loppu = std::chrono::steady_clock::now();
    paras = std::min(paras, std::chrono::duration<double, std::micro>(loppu - alku).count());
  }
  std::cout.rdbuf(vanha);
  std::cout << paras / static_cast<double>(rivit.size()) << "\n";
  return 0;
}

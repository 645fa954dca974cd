// The floor of start-up: the load of bench/lattiakanta.h and nothing more.
// It reads the database, stores every rule and its inverse in the rule
// base's data model, destroys it and exits. Timed beside muunnos' start-up
// with empty input, it tells what of that start-up is above the data
// model's own cost.
//
//   lattia DATABASE

#include <string>

#include "bench/lattiakanta.h"

int main(int argc, char** argv) {
  std::string sisalto;
  lattia::Saannot saannot;
  if (argc != 2 || !lattia::lataa(argv[1], saannot, sisalto)) return 1;
  return saannot.empty() ? 1 : 0;
}

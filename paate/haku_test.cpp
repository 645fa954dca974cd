/*
 * Runs a table of lines through hakutilassa() and compares each answer.
 */
#include "paate/haku.h"

#include <gtest/gtest.h>

namespace {

TEST(Hakutila, LibedittinLisaamastaRivista) {
  struct Tapaus {
    const wchar_t* rivi;
    bool haussa;
  };
  // Without its line feed, or cut off before the sign, a marker does not count.
  const Tapaus tapaukset[] = {
      {L"1 km m\nbck:km", true},   {L"\nfwd:", true},        {L"1 km\nbck?x", true},
      {L"1 km m", false},          {L"bck:km", false},       {L"1 km\nabc:km", false},
      {L"1 km\nbck", false},       {L"", false},
  };
  for (const Tapaus& t : tapaukset) {
    EXPECT_EQ(hakutilassa(t.rivi), t.haussa) << static_cast<int>(std::wstring_view(t.rivi).size());
  }
}

}  // namespace

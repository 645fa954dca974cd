#ifndef MUUNNOS_TESTS_TUKI_VIRRAN_OHJAUS_H
#define MUUNNOS_TESTS_TUKI_VIRRAN_OHJAUS_H

// Points a standard stream at another buffer, such as a string stream's, for
// the lifetime of the object; the stream gets its own buffer back, with its
// flags cleared, when the object goes, also when a test stops half way.
// Header-only, so that the fuzz targets, which are built without the test
// support library, can use it too.

#include <ios>
#include <streambuf>

class VirranOhjaus {
 public:
  VirranOhjaus(std::ios& virta, std::streambuf* puskuri)
      : virta(virta), vanha(virta.rdbuf(puskuri)) {}
  ~VirranOhjaus() { virta.rdbuf(vanha); }
  VirranOhjaus(const VirranOhjaus&) = delete;
  VirranOhjaus& operator=(const VirranOhjaus&) = delete;

 private:
  std::ios& virta;
  std::streambuf* vanha;
};

#endif

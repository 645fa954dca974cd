#ifndef MUUNNOS_UTIL_ASAN_H
#define MUUNNOS_UTIL_ASAN_H

// Whether this code is built for AddressSanitizer. GCC defines
// __SANITIZE_ADDRESS__ for it; clang tells it only through __has_feature.

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAsanKaytossa = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAsanKaytossa = true;
#else
constexpr bool kAsanKaytossa = false;
#endif
#else
constexpr bool kAsanKaytossa = false;
#endif

#endif

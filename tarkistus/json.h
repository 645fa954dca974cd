#ifndef MUUNNOS_TARKISTUS_JSON_H
#define MUUNNOS_TARKISTUS_JSON_H

// The checker's JSON, written with nlohmann/json: objects keep their keys in
// the order they were set, and a text is written on one line, as UTF-8, with
// every byte that is no UTF-8 (a Latin-1 name, say) as U+FFFD, since a JSON
// text must be UTF-8 and a report must not fail on the database's bytes.

#include <nlohmann/json.hpp>
#include <string>

using Json = nlohmann::ordered_json;

inline std::string json_tekstina(const Json& arvo) {
  return arvo.dump(-1, ' ', false, Json::error_handler_t::replace);
}

#endif

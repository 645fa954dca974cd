#ifndef MUUNNOS_FRONT_PYYNTO_H
#define MUUNNOS_FRONT_PYYNTO_H

// Conversion requests typed at the prompt: "value source-unit target-unit".
// jasentele_muunnos() only parses, by the grammar of rules/pyyntorivi;
// prosessoi_muunnos() answers one line with exactly one output line, the value
// on standard output or an error line on standard error, and
// vastaa_muunnokseen() does the same and tells what became of the line, so that
// the dialogue can explain a refusal.

#include <string>
#include <string_view>

#include "rules/pyyntorivi.h"
#include "rules/saantokanta.h"

// Reads a number at the start of the trimmed line and exactly two unit names
// after it. True when the line is a well-formed request; only then do arvo,
// lahto and tulos hold it. Whether the units exist is not looked at.
bool jasentele_muunnos(const std::string& rivi, double& arvo, std::string& lahto,
                       std::string& tulos);

// Answers one request line against kanta, as prosessoi_muunnos() does, and
// returns its parse and whether it was answered. Writes nothing more.
Muunnospyynto vastaa_muunnokseen(const Saantokanta& kanta, const std::string& rivi);

// Refuses a request line too long for the line reader, of which alku is
// the start: the error line of a malformed request, quoting alku shortened
// as a long name is in a message ("…" where it is cut).
void hylkaa_katkaistu_pyynto(std::string_view alku);

// Answers one request line against kanta. The answer ends with a line feed
// but is not flushed: the line reader flushes standard output before it
// waits for the next line, and standard error, tied to standard output,
// flushes it before an error line.
void prosessoi_muunnos(const Saantokanta& kanta, const std::string& rivi);

#endif

#ifndef MUUNNOS_UTIL_KONSOLI_H
#define MUUNNOS_UTIL_KONSOLI_H

// The console prompt. kysy() writes a prompt to standard output without a
// line end and reads one line from standard input. The prompt is flushed
// before the read waits only while standard input is tied to standard output,
// as it is by default; muunnos unties them (front/main.cpp) and reads its
// requests through its own line reader, which flushes the prompt itself.

#include <iostream>
#include <string>

// Writes the prompt and reads one line, up to a line feed, into vastaus.
// Returns standard input: its fail flag set means that no line was read, and
// vastaus is then left as it was if the stream was already at its end.
std::istream& kysy(const std::string& kehote, std::string& vastaus);

// Writes the prompt and returns the line read, or an empty string at the end
// of input.
std::string kysy(const std::string& kehote);

// Opens /dev/null on each of the descriptors 0, 1 and 2 that is closed, as
// the programs do first of all: a file they open later would otherwise take
// the number, and what is meant for standard output would land in it. It is
// opened in the opposite direction (write-only for 0, read-only for 1 and
// 2), so that a read of a closed standard input and a write to a closed
// standard output still fail, and are reported, as they would on a closed
// descriptor.
void avaa_suljetut_vakiokuvaajat();

#endif

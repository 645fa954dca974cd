#ifndef MUUNNOS_UTIL_MUISTIVARA_H
#define MUUNNOS_UTIL_MUISTIVARA_H

// Room to report memory running out under a limit of the address space
// (ulimit -v, prlimit --as). There the C++ runtime may have found no memory
// before main() for its emergency reserve of exceptions, so that
// std::bad_alloc cannot be thrown when malloc() has nothing left; and the
// stack may find no room to grow when an exception unwinds deeper than the
// program went before. Either ends the program, by std::terminate() or by
// SIGSEGV, instead of with its error line. varaa_muistivara() takes that
// room while there is some: the stack pages of the deepest the programs go,
// touched at once, and a block of the heap that is given back just before
// std::bad_alloc is thrown, so that the exception finds memory. Without a
// limit it does nothing, and costs a run nothing.

// Takes the room, as main() does first; taken again after memory ran out
// and was reported, it takes the heap block anew. False when the room is
// not there: the caller reports memory running out and ends.
bool varaa_muistivara();

// Throws std::bad_alloc, the heap block given back first: for memory that
// runs out outside operator new, such as a mapping the system refuses.
[[noreturn]] void heita_muistivirhe();

#endif

// SPDX-License-Identifier: MIT
// Temporary files that have a name while they are written, recorded where a
// signal handler can find them.
//
// A run ended by a signal must not leave the temporary file of the file it
// was writing.  The record is a process-wide table of fixed path buffers of
// its own, each guarded by a lock-free atomic state, so that a handler may
// read it at any moment, from any thread, whatever the writer is doing.
// A name is noted before the file of that name is made, and forgotten only
// once the name is gone again (renamed into place or removed).
#pragma once

namespace tsurphu::output {

namespace unfinished_files {

// Notes `path` as the name of a temporary file about to be made; returns
// its slot, or -1 when the path does not fit a slot or every slot is taken
// (the file then goes unrecorded).
int note(const char* path);
// Slot `slot` (from note) now names `path`; forgotten (and -1) if it does
// not fit.  A negative slot is noted afresh.
int renote(int slot, const char* path);
// The name of slot `slot` is gone; a negative slot is ignored.
void forget(int slot);

// Held by a thread from the note of a name to the system call that makes
// the file of that name.  Once remove_all has begun, a new one is refused
// (the caller then makes no file), and remove_all waits for those other
// threads hold (for a few system calls' time, at most 100 ms): a file made
// by one thread while another handles a signal is removed too.
class Making {
  public:
    Making();
    ~Making();
    Making(const Making&) = delete;
    Making& operator=(const Making&) = delete;
    bool refused() const { return refused_; }

  private:
    bool refused_;
};

// Removes every file noted and not forgotten, once the files other threads
// are making are made, and refuses the making of any more.
// Async-signal-safe: atomic loads and stores, nanosleep and unlink only.
void remove_all();

}  // namespace unfinished_files

}  // namespace tsurphu::output

// SPDX-License-Identifier: MIT
// The state of the program: every variable that outlives a call, thread-
// current (thread_local) or process-wide, where it is defined, who owns it
// and why it is there.  A header of comments alone, in the lowest layer so
// that every folder's reader finds it; it declares nothing.  A variable
// added or removed goes into or out of these tables with its reason
// (tests/state checks that every thread_local variable and every
// namespace-scope atomic of the product is listed here).
//
// Everything else is values: the engine's steps take what they read as
// arguments and return what they compute, and the tables of names, the
// epoch and the equations are constexpr or const.
//
// Thread-current: each thread has its own, current on that thread.
//
//   variable            defined in                  owner, and why
//   highest_figure      arith/figures.cpp           The calculation context (arith/context.h):
//   current_sink        arith/diagnostics.cpp       the width statistic of the big numbers and
//                                                   the receiver of the engine's messages.  Owned
//                                                   by whoever runs a calculation on the thread:
//                                                   the menu program's main thread
//                                                   (app/console.h, ConsoleDiagnostics), each
//                                                   worker of a parallel run of years
//                                                   (output/calendar_years.cpp), a library call
//                                                   for its duration (lib/context.cpp,
//                                                   CallContext).  Per thread, so that threads
//                                                   compute side by side and each run's
//                                                   "Highest figures used" is its own.
//   calendar_out_file   output/run_files.cpp        The file the thread's calendar writer writes
//                                                   into; null (the main thread) means out_file.
//                                                   Set by the workers of a parallel run of years
//                                                   (output/calendar_years.cpp), each to a file
//                                                   of its own.
//   own_making          output/unfinished_files.cpp The Making guards this thread holds, so that
//                                                   remove_all, run from a signal handler on
//                                                   this thread, does not wait for its own.
//   call_depth          lib/context.cpp             Library calls nested on this thread: only the
//                                                   outermost CallContext installs the library's
//                                                   context and puts the caller's back.
//   last_message        capi/tsurphu_c.cpp          The C interface's last error text, read by
//                                                   tsurphu_last_error on the failing thread.
//   started             serve/server.cpp            The start of the request the server thread is
//                                                   answering, for its log line.
//   both (local)        export/writers.cpp          in_scripts' copy of an event with both scripts
//                                                   on, handed back by reference: one per thread,
//                                                   as the exports' workers run side by side.
//   library (local)     formats/observances.cpp     observances_on's list of the library's
//                                                   observances, reused from day to day so
//                                                   that a walk over days allocates none: one
//                                                   per thread, as the exports' workers run
//                                                   side by side.
//   headline (local)    formats/day_json.cpp        tibetan_headline_view's text, reused from
//                                                   day to day by the JSON lines' writers: one
//                                                   per thread, as the workers run side by side.
//   line, value         export/ics.cpp              The iCalendar writer's buffers (locals) for
//                                                   a property's line and its value, reused
//                                                   from line to line: one per exporting thread.
//
// Process-wide: one for the process.
//
//   variable            defined in                  owner, and why
//   report_file         output/run_files.cpp        The menu program's two open files:
//   out_file                                        report.dat (app/explorer.cpp) and the file
//                                                   being written (app/file_dialogues.cpp).  The
//                                                   menu program's main thread alone; workers
//                                                   write through calendar_out_file.
//   slots, making,      output/unfinished_files.cpp The names of the temporary files being
//   ending                                          written, and the guards on making them: read
//                                                   by the ending-signal handler, from any
//                                                   thread, to remove them.  Lock-free atomics.
//   clean_up_hook       output/ending_signals.cpp   The caller's clean-up run by the ending-signal
//                                                   handler (the menu program's puts the terminal
//                                                   back), set by ending_signals::watch.  Atomic:
//                                                   the handler reads it.
//   temp_count          output/text_file.cpp        Temporary names made by this process, so that
//                                                   two threads' names never meet.  Atomic.
//   fail_budget         output/text_file.cpp        Test hooks (testing/hooks.h): writes that fail
//   unnamed_files                                   as on a full disk, temporary names only.  Off
//                                                   in the product; tests set them before a run
//                                                   (fail_budget is atomic: workers spend it).
//   reuse_days          output/day_entries.cpp      Test hook: the literal route of the calendar
//                                                   writer; set before a run.
//   con                 app/console.cpp             The console's input buffer on fd 0: one input
//                                                   stream for the whole program, main thread.
//                                                   console_sink()'s sink (a local static) holds
//                                                   nothing.
//   term                app/terminal.cpp            The terminal's settings at start-up and in raw
//                                                   mode, shared with the signal handlers that
//                                                   put them back (sig_atomic_t flags).
//   moon_end,           app/explorer.cpp            The explorer's display: the moon of the
//   moon_daybreak,                                  lunar day shown, and whether the display is
//   reporting                                       being copied into report.dat.  Main thread.
//   done (local)        app/signals.cpp             The stop signals' handlers are installed once.
//   table() (local)     capi/c_names.cpp            The C interface's copies of the names it hands
//                                                   out, under a shared mutex; never destroyed,
//                                                   as the names outlive exit handlers.
//   range() (local)     lib/tsurphu_calendar.cpp    Each tradition's range, made once (thread-safe
//                       lib/phugpa_calendar.cpp     initialisation) and constant afterwards.
#pragma once

// SPDX-License-Identifier: MIT
// The temporary names of whole-file writers ("NAME.tmp-PID-N", text_file.h)
// that a process killed outright (kill -9, a power loss) left behind in
// the moment between making such a name and renaming it into place.
//
// A writer that starts in a folder removes those of its own files whose
// process no longer runs: a file of a process that still runs (this one
// included), or of a number the system cannot tell about (another user's
// process), stays.  A process number used again by another program keeps
// the file until that program ends, which errs on the side of keeping.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tsurphu::output {

// Removes from `folder` the regular files named "BASE.tmp-PID-N" (BASE cut
// short as text_file.h cuts it) for which `ours(BASE)` holds and no process
// PID runs.
void remove_stale_temporaries(const std::string& folder,
                              const std::function<bool(std::string_view base)>& ours);
// The same for the temporary names of one file, `path`.
void remove_stale_temporaries_of(const std::string& path);

// The `ours` of the menu program's files: ts_NNNN.txt and years.dat.
bool is_calendar_file_name(std::string_view base);

}  // namespace tsurphu::output

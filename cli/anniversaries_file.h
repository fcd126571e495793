// SPDX-License-Identifier: MIT
// The anniversaries file of a run (query/anniversaries.h says what it
// holds): --anniversaries FILE, else $XDG_CONFIG_HOME/tsurphu/anniversaries
// (XDG_CONFIG_HOME unset or empty: ~/.config/tsurphu/anniversaries) when
// that file exists.
#pragma once

#include <string>
#include <vector>

#include "cli/command.h"
#include "query/anniversaries.h"

namespace cli {

// --anniversaries FILE, into ctx.anniversaries_path.
void add_anniversaries_option(CLI::App& cmd, CommandContext& ctx);

// The file's place when --anniversaries is not given; empty when neither
// XDG_CONFIG_HOME nor HOME is set.
std::string default_anniversaries_path();

// The anniversaries of the run.  A file named by --anniversaries that
// cannot be read, or a line of either file that is not an anniversary, is
// a usage_error naming the file (and the line).
std::vector<query::Anniversary> anniversaries(const CommandContext& ctx);

}  // namespace cli

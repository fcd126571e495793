// The commands of this folder, one registration function each.
#pragma once

#include "cli/command.h"

namespace cli {

void add_file_commands(CLI::App& app, CommandContext& ctx);     // file_commands.cpp: calendar, new-years

}  // namespace cli

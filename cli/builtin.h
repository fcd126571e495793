// SPDX-License-Identifier: MIT
// The commands of this folder, one registration function each.
#pragma once

#include "cli/command.h"

namespace cli {

void add_date_command(CLI::App& app, CommandContext& ctx);     // date_command.cpp
void add_western_command(CLI::App& app, CommandContext& ctx);  // western_command.cpp
void add_month_command(CLI::App& app, CommandContext& ctx);    // month_command.cpp
void add_losar_command(CLI::App& app, CommandContext& ctx);    // losar_command.cpp
void add_file_commands(CLI::App& app, CommandContext& ctx);     // file_commands.cpp: calendar, new-years
void add_year_command(CLI::App& app, CommandContext& ctx);     // year_command.cpp

}  // namespace cli

// SPDX-License-Identifier: MIT
// The options of the commands over a span of days (`export days`,
// `export events`, `observances`): the span and the observances kept.
#pragma once

#include <tsurphu/calendar.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <string>
#include <string_view>

#include "export/event_kinds.h"
#include "export/events.h"

namespace exports {

// The span as the command line gives it: --from and --to, --year or
// --tibetan-year.
struct SpanArgs {
    std::string from, to, year, tibetan_year;
};

struct Span {
    std::chrono::sys_days from, to;
};

void add_span_options(CLI::App& cmd, SpanArgs& args);

// The span the arguments give; a usage_error when they give none or more
// than one, or a bad date or year.
Span span_of(const SpanArgs& args, const tsurphu::Options& options);

}  // namespace exports

namespace cli {
struct CommandContext;
}

namespace exports {

// `tsurphu observances` (observances_command.cpp).
void add_observances_command(CLI::App& app, cli::CommandContext& ctx);

}  // namespace exports

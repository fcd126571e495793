// SPDX-License-Identifier: MIT
// `tsurphu calendar` and `tsurphu new-years`: the files of menu items 2 and
// 5, byte for byte, for a range of Tibetan years given on the command line.
// Progress goes to standard error, on a terminal only.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "arith/diagnostics.h"
#include "cli/builtin.h"
#include "output/calendar_file.h"
#include "output/calendar_years.h"
#include "output/new_years.h"
#include "output/run_state.h"
#include "output/worker_count.h"

using namespace tsurphu::core;
using namespace tsurphu::output;

namespace cli {

namespace {

// The arguments both commands take.
struct FileRun {
    std::string from, to, dir;
    const CLI::Option* to_option = nullptr;  // TO, given (even empty) or not
};

struct YearSpan {
    int32_t from = 0, to = 0;
};

YearSpan year_span(const FileRun& run) {
    YearSpan s;
    s.from = query::parse_tibetan_year(run.from);
    s.to = run.to_option->count() == 0 ? s.from : query::parse_tibetan_year(run.to);
    if (s.to < s.from)
        throw query::usage_error("the last year " + std::to_string(s.to) + " comes before the first, " +
                          std::to_string(s.from));
    return s;
}

// --dir names a folder that exists ("" for the working folder).
void check_folder(const std::string& dir) {
    if (dir.empty()) return;
    struct stat st;
    if (::stat(dir.c_str(), &st) != 0)
        throw query::usage_error("--dir " + dir + ": " + std::strerror(errno));
    if (!S_ISDIR(st.st_mode)) throw query::usage_error("--dir " + dir + ": not a folder");
}

// The calendar files are Tsurphu only: --tradition is not offered, and
// taken only as "tsurphu", for command lines written when it was; neither
// TSURPHU_TRADITION nor the other commands' default applies.
void add_tsurphu_only_option(CLI::App& cmd) {
    cmd.add_option_function<std::string>(
           "--tradition",
           [](const std::string& text) {
               if (text != "tsurphu")
                   throw query::usage_error(
                       "the calendar files are written in the Tsurphu tradition only");
           },
           "")
        ->group("");
}

// A write that did not succeed, as a failure naming the file; `err` is the
// system's error number right after the write.
void check(WriteResult result, int err, const std::string& path) {
    if (result == WriteResult::ok) return;
    struct stat st;
    if (err == 0 && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) err = EISDIR;
    throw query::system_failure(path, err);
}

// The run as the menu sets it up: a state with the epoch loaded.  The
// messages the calculation may raise (none within the calendar's range) go
// to standard error, and nothing waits for a key.
class WriterSession final : public DiagnosticSink {
  public:
    WriterSession() : previous_(set_diagnostic_sink(this)) { load_epoch(state); }
    WriterSession(const WriterSession&) = delete;
    WriterSession& operator=(const WriterSession&) = delete;
    ~WriterSession() { set_diagnostic_sink(previous_); }
    void message(std::string_view text) override {
        std::fwrite(text.data(), 1, text.size(), stderr);
    }
    void wait_key() override {}

    RunState state;

  private:
    DiagnosticSink* previous_;
};

void run_calendar(const FileRun& run) {
    const YearSpan span = year_span(run);
    check_folder(run.dir);
    WriterSession session;
    Progress progress;
    CalendarYearHooks hooks;
    hooks.before_year = [&](int32_t y) {
        const std::string line = calendar_file_path(run.dir, y) + " (" +
                                 std::to_string(y - span.from + 1) + " of " +
                                 std::to_string(span.to - span.from + 1) + ")";
        progress.show(line.c_str());
    };
    const CalendarYearsResult r =
        write_calendar_years(session.state, span.from, span.to, run.dir, hooks, worker_count());
    check(r.result, r.err, calendar_file_path(run.dir, r.year));
}

void run_new_years(const FileRun& run) {
    const YearSpan span = year_span(run);
    check_folder(run.dir);
    const std::string path = path_in_folder(run.dir, "years.dat");
    WriterSession session;
    Progress progress;
    const std::string line =
        path + ": years " + std::to_string(span.from) + " to " + std::to_string(span.to);
    progress.show(line.c_str());
    // The list runs from its first year up to the year before `finish`.
    errno = 0;
    const WriteResult result =
        write_new_year_list(session.state, span.from, span.to + 1, path, nullptr);
    check(result, errno, path);
}

CLI::App* add_file_command(CLI::App& app, const char* name, const char* about,
                           void (*run)(const FileRun&)) {
    auto args = std::make_shared<FileRun>();
    CLI::App* cmd = app.add_subcommand(name, about);
    cmd->add_option("FROM", args->from, "First Tibetan year (1853 to 9999)")
        ->required()
        ->type_name("YEAR");
    args->to_option =
        cmd->add_option("TO", args->to, "Last Tibetan year, inclusive (default: FROM)")
            ->type_name("YEAR");
    cmd->add_option("--dir", args->dir, "Write into the folder DIR (default: the working folder)")
        ->type_name("DIR");
    add_tsurphu_only_option(*cmd);
    cmd->callback([args, run] { run(*args); });
    return cmd;
}

}  // namespace

void add_file_commands(CLI::App& app, CommandContext& /*ctx*/) {
    add_file_command(app, "calendar",
                     "Write the calendar files ts_NNNN.txt of Tibetan years FROM to TO, as menu "
                     "item 2 does",
                     run_calendar);
    add_file_command(app, "new-years",
                     "Write years.dat, the New Year of years.dat of Tibetan years FROM to TO (the "
                     "day after the observed New Year where lunar day 1 is omitted), as menu "
                     "item 5 does",
                     run_new_years);
}

}  // namespace cli

// `tsurphu calendar` and `tsurphu new-years`: the files of menu items 2 and
// 5, byte for byte, for a range of Tibetan years given on the command line.
// The writers' console output (month headings, progress lines) is muted;
// progress goes to standard error instead, on a terminal only.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "app/console.h"
#include "cli/builtin.h"
#include "engine/state.h"
#include "output/calendar_file.h"
#include "output/name_tables.h"
#include "output/new_years.h"

namespace cli {

namespace {

// The arguments both commands take.
struct FileRun {
    std::string from, to, dir;
};

struct YearSpan {
    int32_t from = 0, to = 0;
};

YearSpan year_span(const FileRun& run) {
    YearSpan s;
    s.from = parse_tibetan_year(run.from);
    s.to = run.to.empty() ? s.from : parse_tibetan_year(run.to);
    if (s.to < s.from)
        throw usage_error("the last year " + std::to_string(s.to) + " comes before the first, " +
                          std::to_string(s.from));
    return s;
}

// The folder's prefix for file names: "" for the working folder.
std::string folder_prefix(const std::string& dir) {
    if (dir.empty()) return {};
    struct stat st;
    if (::stat(dir.c_str(), &st) != 0)
        throw usage_error("--dir " + dir + ": " + std::strerror(errno));
    if (!S_ISDIR(st.st_mode)) throw usage_error("--dir " + dir + ": not a folder");
    return dir.back() == '/' ? dir : dir + "/";
}

void check_tradition(const CommandContext& ctx) {
    if (ctx.tradition != tsurphu::Tradition::tsurphu)
        throw usage_error("the calendar files are written in the Tsurphu tradition only");
}

// A write that did not succeed, as a failure naming the file.
void check(const WriteOutcome& outcome, const std::string& path) {
    if (outcome.ok()) return;
    int err = outcome.error;
    struct stat st;
    if (err == 0 && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) err = EISDIR;
    throw system_failure(path, err);
}

// The engine as the menu sets it up.  The writers show their progress on
// the console (the month headings, "Month = ..." lines), which is standard
// output; a command's standard output stays empty, so the console writes
// to /dev/null while the session lasts.
class WriterSession {
  public:
    WriterSession() {
        set_epoch();
        setup_name_tables();
        con_flush();
        saved_ = ::dup(1);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        const bool redirected = saved_ >= 0 && null >= 0 && ::dup2(null, 1) >= 0;
        const int err = errno;
        if (null >= 0) ::close(null);
        if (!redirected) {
            if (saved_ >= 0) ::close(saved_);
            throw system_failure("/dev/null", err);
        }
    }
    WriterSession(const WriterSession&) = delete;
    WriterSession& operator=(const WriterSession&) = delete;
    ~WriterSession() {
        cs.printing_calendar = 0;
        con_flush();
        ::dup2(saved_, 1);
        ::close(saved_);
    }

  private:
    int saved_ = -1;
};

void write_calendars(const FileRun& run, const CommandContext& ctx) {
    const YearSpan span = year_span(run);
    check_tradition(ctx);
    const std::string prefix = folder_prefix(run.dir);
    WriterSession session;
    Progress progress;
    for (int32_t y = span.from; y <= span.to; ++y) {
        const std::string path = prefix + calendar_file_name(y);
        const std::string line = path + " (" + std::to_string(y - span.from + 1) + " of " +
                                 std::to_string(span.to - span.from + 1) + ")";
        progress.show(line.c_str());
        cs.printing_calendar = 1;
        check(write_calendar_year(y, path.c_str()), path);
        cs.printing_calendar = 0;
    }
}

void write_new_year_list(const FileRun& run, const CommandContext& ctx) {
    const YearSpan span = year_span(run);
    check_tradition(ctx);
    const std::string path = folder_prefix(run.dir) + "years.dat";
    WriterSession session;
    Progress progress;
    const std::string line = path + ": years " + std::to_string(span.from) + " to " +
                             std::to_string(span.to);
    progress.show(line.c_str());
    // The list runs from its first year up to the year before `finish`.
    check(write_new_years(span.from, span.to + 1, path.c_str()), path);
}

CLI::App* add_file_command(CLI::App& app, CommandContext& ctx, const char* name,
                           const char* about, void (*run)(const FileRun&, const CommandContext&)) {
    auto args = std::make_shared<FileRun>();
    CLI::App* cmd = app.add_subcommand(name, about);
    cmd->add_option("FROM", args->from, "First Tibetan year (1853 to 9999)")->required();
    cmd->add_option("TO", args->to, "Last Tibetan year, inclusive (default: FROM)");
    cmd->add_option("--dir", args->dir, "Write into the folder DIR (default: the working folder)")
        ->type_name("DIR");
    add_tradition_option(*cmd, ctx);
    cmd->callback([args, &ctx, run] { run(*args, ctx); });
    return cmd;
}

}  // namespace

void add_file_commands(CLI::App& app, CommandContext& ctx) {
    add_file_command(app, ctx, "calendar",
                     "Write the calendar files ts_NNNN.txt of Tibetan years FROM to TO, as menu "
                     "item 2 does",
                     write_calendars);
    add_file_command(app, ctx, "new-years",
                     "Write years.dat, the New Year days of Tibetan years FROM to TO, as menu "
                     "item 5 does",
                     write_new_year_list);
}

}  // namespace cli

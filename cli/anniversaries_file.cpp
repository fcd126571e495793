// SPDX-License-Identifier: MIT
#include "cli/anniversaries_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include "query/errors.h"

namespace cli {

// Declares the option that names the anniversaries file and, once the line is parsed, turns that
// file into a list. The parser writes into ctx through a reference, so ctx must outlive the parse,
// and anniversaries() gives the right answer only after it. With no path given, the environment
// decides the place.
void add_anniversaries_option(CLI::App& cmd, CommandContext& ctx) {
    cmd.add_option("--anniversaries", ctx.anniversaries_path,
                   "Anniversaries kept by Tibetan date, one 'MONTH/DAY text' a line (default: "
                   "$XDG_CONFIG_HOME/tsurphu/anniversaries)")
        ->type_name("FILE");
}

std::string default_anniversaries_path() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && *config != '\0') return std::string(config) + "/tsurphu/anniversaries";
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return std::string(home) + "/.config/tsurphu/anniversaries";
    return {};
}

std::vector<query::Anniversary> anniversaries(const CommandContext& ctx) {
    // Decides what a missing file means: an error if named, an empty list at the usual place. A
    // usual file that exists but cannot be opened is still an error.
    const bool named = !ctx.anniversaries_path.empty();
    const std::string path = named ? ctx.anniversaries_path : default_anniversaries_path();
    if (path.empty()) return {};
    struct stat st{};
    // The usual place is looked at only where it can be seen.
    if (!named && ::stat(path.c_str(), &st) != 0) return {};
    // Opening a directory for reading can succeed on Linux and fail only at the first read, so it
    // is refused here. If stat fails, the open below reports the reason.
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        throw query::usage_error("anniversaries file " + path + ": " + std::strerror(EISDIR));
    std::ifstream in(path, std::ios::binary);
    if (!in) throw query::usage_error("anniversaries file " + path + ": " + std::strerror(errno));
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw query::usage_error("anniversaries file " + path + ": cannot be read");
    try {
        return query::read_anniversaries(text, path);
    } catch (const query::anniversary_error& e) {
        // As a usage_error, a bad line makes run_commands return 2 with the help hint.
        throw query::usage_error(e.what());
    }
}

}  // namespace cli

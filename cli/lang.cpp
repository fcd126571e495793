// SPDX-License-Identifier: MIT
#include "cli/lang.h"

#include <cstdlib>
#include <string>

#include "cli/command.h"
#include "query/suggest.h"

namespace cli {

// The result is a view into `locale` and lives no longer than that text. A name without any of the
// three separators comes back whole, since substr then runs to the end: "bo" stays "bo", and
// "C.UTF-8" gives "C".
std::string_view locale_language(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("_.@"));
}

std::optional<tsurphu::Script> environment_script(const LangEnvironment& env) {
    // A variable set to the empty string counts as unset and leaves the choice to the locale.
    if (env.tsurphu_lang != nullptr && *env.tsurphu_lang != '\0')
        return tsurphu::parse_script(env.tsurphu_lang);
    // The first name that is not empty decides, even when it is not Tibetan: LC_ALL=en_US.UTF-8
    // with LANG=bo_CN.UTF-8 gives the Latin script.
    for (const char* locale : {env.lc_all, env.lc_messages, env.lang})
        if (locale != nullptr && *locale != '\0')
            return locale_language(locale) == "bo" ? tsurphu::Script::tibetan
                                                   : tsurphu::Script::latin;
    return tsurphu::Script::latin;
}

LangEnvironment lang_environment() {
    // In the order of the struct's fields. The pointers are getenv's own, not copies, so a later
    // change to the environment may invalidate them.
    return {std::getenv("TSURPHU_LANG"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
            std::getenv("LANG")};
}

tsurphu::Script CommandContext::script() const {
    // --lang wins before the environment is read, so a wrong TSURPHU_LANG stops only a command run
    // without it.
    if (lang) return *lang;
    const LangEnvironment env = lang_environment();
    const std::optional<tsurphu::Script> s = environment_script(env);
    // Nothing comes back only from the TSURPHU_LANG branch, so the pointer is not null when the
    // message is built from it.
    if (!s)
        throw query::usage_error("TSURPHU_LANG is '" + std::string(env.tsurphu_lang) +
                          "': use en or bo");
    return *s;
}

void add_lang_option(CLI::App& cmd, CommandContext& ctx, bool both) {
    // Checked in its own callback, not by a validator: a validator is a
    // good part of the start-up of a command that every run pays.
    cmd.add_option_function<std::string>(
           "--lang",
           [&ctx, both](const std::string& text) {
               // Where `both` is false, en+bo is no special case and goes to parse_script like any
               // other text.
               ctx.both_scripts = both && text == "en+bo";
               ctx.lang = ctx.both_scripts ? tsurphu::Script::latin : tsurphu::parse_script(text);
               if (!ctx.lang)
                   throw query::usage_error("--lang: unknown language '" + text +
                                     (both ? "' (use en, bo or en+bo)" : "' (use en or bo)") +
                                     query::did_you_mean(text, both ? std::vector<std::string_view>{"en", "bo", "en+bo"}
                                                             : std::vector<std::string_view>{"en", "bo"}));
           },
           both ? "Names in English and Wylie (en), in Tibetan script (bo) or in both side by "
                  "side (en+bo); default TSURPHU_LANG, else bo for a Tibetan locale, else en"
                : "Names in English and Wylie (en) or in Tibetan script (bo); default "
                  "TSURPHU_LANG, else bo for a Tibetan locale, else en")
        ->type_name(both ? "en|bo|en+bo" : "en|bo");
}

}  // namespace cli

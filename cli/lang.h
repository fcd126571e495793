// SPDX-License-Identifier: MIT
// The script the commands write names in when --lang is not given: the
// environment variable TSURPHU_LANG ("en" or "bo"); failing that, the
// locale the environment names for messages, the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty: Tibetan script when its
// language is bo ("bo", "bo_CN.UTF-8", "bo_IN@...").  English otherwise.
#pragma once

#include <optional>
#include <string_view>

#include <tsurphu/calendar.h>

namespace cli {

struct LangEnvironment {
    const char* tsurphu_lang = nullptr;  // each nullptr when unset
    const char* lc_all = nullptr;
    const char* lc_messages = nullptr;
    const char* lang = nullptr;
};

// The script the environment asks for; nullopt when TSURPHU_LANG is set
// to something other than en or bo (the caller says so).
std::optional<tsurphu::Script> environment_script(const LangEnvironment& env);

// The language part of a locale name: "bo" of "bo_CN.UTF-8".
std::string_view locale_language(std::string_view locale);

// The process's environment.
LangEnvironment lang_environment();

}  // namespace cli

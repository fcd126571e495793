// SPDX-License-Identifier: MIT
// Where the running program is, for the helper programs a command becomes
// (tsurphu-serve, tsurphu-print): beside it in a build folder, in
// ../libexec/tsurphu/ from it when installed.
#pragma once

#include <string>

namespace cli {

// The folder of the running program, with its final '/'; empty when the
// system does not say.
std::string program_folder();

}  // namespace cli

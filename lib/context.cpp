// SPDX-License-Identifier: MIT
// The calculation context of a library call: a fresh width statistic and
// the caller's message receiver, and the calling thread's context put back
// as it was when the outermost call ends (so that a program that also
// drives the engine directly on that thread finds its context untouched).
#include "arith/context.h"

#include "arith/diagnostics.h"
#include "arith/figures.h"
#include "lib/months.h"

using namespace tsurphu::core;

namespace tsurphu::detail {

namespace {

thread_local int call_depth = 0;

}  // namespace

CallContext::CallContext(const Options& options)
    : calendar_(calendar_of(options.tradition)), outermost_(false), sink_(options.on_message) {
    // Nothing below can fail: the caller's context is kept on this object.
    outermost_ = call_depth++ == 0;
    if (!outermost_) return;
    // The library keeps no width statistic: taken as widest already, no
    // step spends time noting widths (the values are the same either way).
    caller_ = exchange_context({note_nothing, &sink_});
}

CallContext::~CallContext() {
    --call_depth;
    if (!outermost_) return;
    exchange_context(caller_);
}

}  // namespace tsurphu::detail

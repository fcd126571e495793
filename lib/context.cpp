// SPDX-License-Identifier: MIT
// The calculation context of a library call: the calling thread's own
// calculation state, set up for the epoch on first use, and put back as it
// was when the outermost call ends (so that a program that also drives the
// engine directly on that thread finds its state untouched).
#include "engine/context.h"

#include "arith/diagnostics.h"
#include "arith/figures.h"
#include "engine/state.h"
#include "lib/months.h"

namespace tsurphu::detail {

namespace {

thread_local int call_depth = 0;

// The state of a fresh context with the epoch loaded, made once.
const CalcState& epoch_state() {
    static const CalcState state = [] {
        const CalcContext before = exchange_context(CalcContext{});
        set_epoch();
        const CalcState loaded = cs;
        exchange_context(before);
        return loaded;
    }();
    return state;
}

}  // namespace

CallContext::CallContext(const Options& options)
    : calendar_(calendar_of(options.tradition)), outermost_(false), sink_(options.on_message) {
    // Nothing below can fail: the caller's context is kept on this object,
    // and the epoch's state is made once.
    outermost_ = call_depth++ == 0;
    if (!outermost_) return;
    const CalcState& fresh = epoch_state();
    caller_.state = cs;
    caller_.highest_figure = highest_figure;
    caller_.sink = set_diagnostic_sink(&sink_);
    cs = fresh;
    // The library keeps no width statistic: taken as widest already, no
    // step spends time noting widths (the values are the same either way).
    highest_figure = 1;
}

CallContext::~CallContext() {
    --call_depth;
    if (!outermost_) return;
    cs = caller_.state;
    highest_figure = caller_.highest_figure;
    set_diagnostic_sink(caller_.sink);
}

}  // namespace tsurphu::detail

// The calculation context of a library call: the calling thread's own
// calculation state, set up for the epoch on first use, and put back as it
// was when the outermost call ends (so that a program that also drives the
// engine directly on that thread finds its state untouched).
#include "engine/context.h"

<<<<<<< HEAD
=======
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

>>>>>>> main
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

<<<<<<< HEAD
CallContext::CallContext(const Options& options)
    : outermost_(call_depth++ == 0), sink_(options.on_message) {
    if (!outermost_) return;
    const CalcState& fresh = epoch_state();
    caller_.state = cs;
    caller_.highest_figure = highest_figure;
    caller_.sink = set_diagnostic_sink(&sink_);
    cs = fresh;
    // The library keeps no width statistic: taken as widest already, no
    // step spends time noting widths (the values are the same either way).
    highest_figure = 1;
=======
struct CallContext::Saved {
    explicit Saved(const Options& o) : sink(o.on_message) {}
    ForwardingSink sink;
    CalcContext caller;
};

CallContext::CallContext(const Options& options) : saved_(nullptr) {
    if (options.tradition != Tradition::tsurphu && options.tradition != Tradition::phugpa)
        throw std::invalid_argument("tsurphu: not a tradition (Tradition " +
                                    std::to_string(static_cast<int>(options.tradition)) + ")");
    if (call_depth > 0) {
        ++call_depth;
        return;
    }
    // Nothing of the thread's state changes until all that can fail has
    // been done: a failed allocation or epoch leaves the caller's context
    // and the depth as they were.
    auto saved = std::make_unique<Saved>(options);
    CalcContext fresh;
    // The library keeps no width statistic: taken as widest already, no
    // step spends time noting widths (the values are the same either way).
    fresh.highest_figure = 1;
    fresh.sink = &saved->sink;
    saved->caller = exchange_context(fresh);
    try {
        set_epoch();
    } catch (...) {
        exchange_context(saved->caller);
        throw;
    }
    saved_ = saved.release();
    call_depth = 1;
>>>>>>> main
}

CallContext::~CallContext() {
    --call_depth;
    if (!outermost_) return;
    cs = caller_.state;
    highest_figure = caller_.highest_figure;
    set_diagnostic_sink(caller_.sink);
}

}  // namespace tsurphu::detail

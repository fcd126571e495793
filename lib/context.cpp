// SPDX-License-Identifier: MIT
// The calculation context of a library call: the calling thread's own
// calculation state, set up for the epoch on first use, and put back as it
// was when the outermost call ends (so that a program that also drives the
// engine directly on that thread finds its state untouched).
#include "engine/context.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "arith/diagnostics.h"
#include "engine/state.h"
#include "lib/months.h"

namespace tsurphu::detail {

namespace {

thread_local int call_depth = 0;

// Hands the engine's messages to the caller's receiver.
class ForwardingSink final : public DiagnosticSink {
  public:
    explicit ForwardingSink(const std::function<void(std::string_view)>& to) : to_(to) {}
    void message(std::string_view text) override {
        if (to_) to_(text);
    }
    void wait_key() override {}

  private:
    const std::function<void(std::string_view)>& to_;
};

}  // namespace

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
}

CallContext::~CallContext() {
    --call_depth;
    if (saved_ == nullptr) return;
    exchange_context(saved_->caller);
    delete saved_;
}

}  // namespace tsurphu::detail

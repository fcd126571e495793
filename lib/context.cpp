// The calculation context of a library call: the calling thread's own
// calculation state, set up for the epoch on first use, and put back as it
// was when the outermost call ends (so that a program that also drives the
// engine directly on that thread finds its state untouched).
#include "engine/context.h"

#include <functional>
#include <string_view>

#include "arith/diagnostics.h"
#include "arith/figures.h"
#include "engine/state.h"
#include "lib/months.h"

namespace tsurphu::detail {

namespace {

thread_local int call_depth = 0;

// Hands the engine's messages to the caller's receiver.
class ForwardingSink final : public DiagnosticSink {
  public:
    void message(std::string_view text) override {
        if (to_ != nullptr && *to_) (*to_)(text);
    }
    void wait_key() override {}
    void forward_to(const std::function<void(std::string_view)>* to) { to_ = to; }

  private:
    const std::function<void(std::string_view)>* to_ = nullptr;
};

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

// What the outermost call of a thread replaced, one per thread: a call
// within a call (an option's callback asking the library) keeps the
// context of the call around it.
struct CallContext::Saved {
    ForwardingSink sink;
    CalcContext caller;
};

namespace {
thread_local CallContext::Saved outermost;
}

CallContext::CallContext(const Options& options) : saved_(nullptr) {
    if (call_depth++ > 0) return;
    const CalcState& fresh = epoch_state();
    saved_ = &outermost;
    saved_->sink.forward_to(&options.on_message);
    saved_->caller.state = cs;
    saved_->caller.highest_figure = highest_figure;
    saved_->caller.sink = set_diagnostic_sink(&saved_->sink);
    cs = fresh;
    // The library keeps no width statistic: taken as widest already, no
    // step spends time noting widths (the values are the same either way).
    highest_figure = 1;
}

CallContext::~CallContext() {
    --call_depth;
    if (saved_ == nullptr) return;
    cs = saved_->caller.state;
    highest_figure = saved_->caller.highest_figure;
    set_diagnostic_sink(saved_->caller.sink);
    saved_->sink.forward_to(nullptr);
}

}  // namespace tsurphu::detail

// SPDX-License-Identifier: MIT
// The calculation context: what a calculation reads and leaves besides its
// arguments and results.  That is the width statistic of the big numbers
// (`highest_figure`) and the receiver of the messages the arithmetic and
// the engine raise; both belong to the arithmetic, which
// notes every value's width and raises its consistency messages where they
// arise.  Nothing else is kept between calculations: the engine's steps
// take what they read as arguments and return what they compute.
//
// Each thread has its own context, current on that thread.  Whoever runs a
// calculation owns the context it runs in: the menu program its main
// thread's, each worker of the calendar writer one of its own, and a
// library call a fresh one for its duration, after which the caller's is
// put back.  CalcContext is the whole of it as one value, to be taken,
// compared and put back in one step.
#pragma once

#include "arith/diagnostics.h"

namespace tsurphu::core {

// Thread-current state, as arith/state.h lists with the rest.
struct CalcContext {
    // 20 in a fresh context; note_nothing (arith/figures.h) in one that
    // keeps no width statistic.
    int highest_figure = 20;
    DiagnosticSink* sink = nullptr;

    friend bool operator==(const CalcContext&, const CalcContext&) = default;
};

// The calling thread's context.
CalcContext current_context();
// Makes `next` the calling thread's context and returns the one it
// replaces.
CalcContext exchange_context(const CalcContext& next);

}  // namespace tsurphu::core

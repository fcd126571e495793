// SPDX-License-Identifier: MIT
// The calculation context: everything a calculation reads and leaves
// besides its arguments.  That is the calculation state (`cs`), the width
// statistic of the big numbers (`highest_figure`) and the receiver of the
// messages the arithmetic and the engine raise.  Nothing else is kept
// between calculations: no cache, no hidden static.
//
// Each thread has its own context, current on that thread.  The menu
// program computes in its main thread's.  A library call swaps in a fresh
// one for its duration and then puts the caller's back, so calls on
// several threads, or a call between the steps of a program that drives
// the engine itself, never see each other's values.
//
// The three parts stay where their layers keep them (the width statistic
// and the message receiver belong to the arithmetic below the engine);
// CalcContext is the whole of them as one value, to be taken, compared and
// put back in one step.
#pragma once

#include "arith/diagnostics.h"
#include "engine/state.h"

struct CalcContext {
    CalcState state{};
    int highest_figure = 20;
    DiagnosticSink* sink = nullptr;

    friend bool operator==(const CalcContext&, const CalcContext&) = default;
};

// The calling thread's context.
CalcContext current_context();
// Makes `next` the calling thread's context and returns the one it
// replaces.
CalcContext exchange_context(const CalcContext& next);

// SPDX-License-Identifier: MIT
#include "arith/context.h"

#include "arith/figures.h"

namespace tsurphu::core {

CalcContext current_context() {
    return {highest_figure, diagnostic_sink()};
}

CalcContext exchange_context(const CalcContext& next) {
    // Copied before either value is overwritten, so handing the result back to this function
    // restores the replaced context.
    CalcContext previous = current_context();
    highest_figure = next.highest_figure;
    set_diagnostic_sink(next.sink);
    return previous;
}

}  // namespace tsurphu::core

// SPDX-License-Identifier: MIT
#include "engine/state.h"

#include "arith/diagnostics.h"
#include "engine/context.h"

constinit thread_local CalcState cs;

namespace {

// Mean motions shared by every epoch (last place in 44ths or 38ths).
constexpr List5 nyi_dru_add_value = {2, 10, 58, 2, 20, 0};   // sun per lunar month
constexpr List5 gza_dru_add_value = {1, 31, 50, 0, 30, 0};   // weekday per lunar month
constexpr List5 tshes_gza_add_value = {0, 59, 3, 0, 30, 0};  // weekday per lunar day
constexpr List5 tshes_nyi_add_value = {0, 4, 21, 5, 26, 0};  // sun per lunar day

// The Tsurphu epoch of 1852: month count 0 is month 3 of 1852.
constexpr List5 gza_dru_epoch_value = {2, 9, 46, 1, 10, 0};
constexpr List5 nyi_dru_epoch_value = {0, 16, 51, 3, 18, 0};

}  // namespace

void set_epoch_common() {
    cs.nyi_dru_add = nyi_dru_add_value;
    cs.gza_dru_add = gza_dru_add_value;
    cs.tshes_gza_add = tshes_gza_add_value;
    cs.tshes_nyi_add = tshes_nyi_add_value;
}

void set_epoch() {
    cs.epoch_index = 1;
    set_epoch_common();
    cs.gza_dru_epoch = gza_dru_epoch_value;
    cs.nyi_dru_epoch = nyi_dru_epoch_value;
    cs.epoch_year = 1852;
    cs.zla_dag_add = 14;
    cs.ril_cha_add = -27;
    cs.ril_cha_frac_add = -54;
    cs.gza_offset = 2;
    cs.jd_offset = 2397598;
    cs.rahu_epoch = 180;
    cs.mercury_epoch = 3003;
    cs.venus_epoch = 686;
    cs.mars_epoch = 262;
    cs.jupiter_epoch = 2583;
    cs.saturn_epoch = 437;
}

void reset_state() {
    CalcContext fresh;
    fresh.sink = diagnostic_sink();
    exchange_context(fresh);
}

// SPDX-License-Identifier: MIT
// How many threads a parallel run uses: the calendar writer's years, the
// exports' pieces and the server's event loops all ask here.
#pragma once

namespace tsurphu::output {

// The most threads a run uses, whatever the machine.
inline constexpr int max_workers = 8;

// TSURPHU_JOBS when it holds a whole number (1 is a single thread);
// otherwise the processors this process may run on (its affinity mask,
// narrowed by the quota of its control group, cgroup v2 cpu.max, and of
// the groups above it); at most `most`, and at least 1.
int worker_count(int most = max_workers);

// The processors a quota "QUOTA PERIOD" (the text of a cpu.max file)
// allows, rounded up; 0 for "max" (no quota) or a text that is not one.
int quota_processors(const char* cpu_max);

}  // namespace tsurphu::output

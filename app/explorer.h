// SPDX-License-Identifier: MIT
// Menu item 3: the lunar-day explorer.
#pragma once

void calendar_cycle();
// Creates (or empties) report.dat and keeps it in report_file.
void open_report();

// SPDX-License-Identifier: MIT
#include "output/planet_lines.h"

#include <array>
#include <string_view>

#include "output/file_line.h"
#include "output/position_text.h"
#include "output/run_files.h"
#include "planets/planets.h"
#include "planets/rahu.h"

using namespace tsurphu::core;

namespace tsurphu::output {

namespace {

// Formats planet and Rahu positions for two destinations: the calendar file, through file_line,
// and report.dat, through report_line. Both planet writers walk the same table, so its order fixes
// the order of the lines in each output. The positions come already calculated in the caller's
// Planets and RahuHeads; planet_shown picks the values to print for one planet.
struct PlanetNames {
    Planet planet;
    std::string_view name;       // "Mars, dal: ..." and "Mars myur dag = ..."
    std::string_view name_caps;  // "MARS sgos zhag = ..."
};

// In the order the lines give them.
constexpr std::array<PlanetNames, 5> planet_names = {{
    {Planet::mars, "Mars", "MARS"},
    {Planet::jupiter, "Jupiter", "JUPITER"},
    {Planet::saturn, "Saturn", "SATURN"},
    {Planet::mercury, "Mercury", "MERCURY"},
    {Planet::venus, "Venus", "VENUS"},
}};

// One report line built by build(LineBuilder&).
template <class Build>
void report_line(Build&& build) {
    // The builder keeps at most text_line_size - 1 bytes, here 119, and cuts off the rest.
    // write_report_line adds the line end, so `build` must not.
    char text[text_line_size];
    LineBuilder line(text);
    build(line);
    write_report_line(line.view());
}

}  // namespace

void write_planet_lines(const Planets& planets) {
    // A builder left empty still gets its CR LF, which gives the blank line before Mars.
    file_line([](LineBuilder&) {});
    for (const PlanetNames& p : planet_names) {
        const PlanetShown shown = planet_shown(planets, p.planet);
        file_line([&](LineBuilder& line) {
            put_position(line.text(p.name).text(", dal: "), shown.dal);
            put_position(line.text(" - myur: "), shown.myur);
        });
    }
}

void write_rahu_line(const RahuHeads& rahu, int32_t day) {
    // Any day other than 15 takes the head of the 30th: 14 would give day_30 too.
    const List5& head = day == 15 ? rahu.day_15 : rahu.day_30;
    file_line([&](LineBuilder& line) { put_position(line.text("Rahu, gdong: "), head); });
    file_line([](LineBuilder&) {});
}

void report_planets(const Planets& planets) {
    for (const PlanetNames& p : planet_names) {
        const PlanetShown shown = planet_shown(planets, p.planet);
        report_line([&](LineBuilder& line) {
            line.text(p.name_caps).text(" sgos zhag = ").num(shown.sgos_zhag).text(" - ");
            put_position(line, shown.dal);
        });
    }
    // A second pass, so that the five final positions follow all five day counts instead of
    // alternating with them.
    for (const PlanetNames& p : planet_names) {
        const PlanetShown shown = planet_shown(planets, p.planet);
        report_line([&](LineBuilder& line) {
            put_position(line.text(p.name).text(" myur dag = "), shown.myur);
        });
    }
    // The report keeps a line for a factor that this epoch never sets.
    write_report_line("drag rkang factor: 0");
}

void report_rahu(const Epoch& epoch, int32_t month, const RahuHeads& rahu) {
    report_line([&](LineBuilder& line) {
        line.text("Rahu month: ").num(rahu_cycle_month(epoch, month)).text(", gdong, 15th: ");
        put_position(line, rahu.day_15);
        put_position(line.text(" - 30th: "), rahu.day_30);
    });
}

}  // namespace tsurphu::output

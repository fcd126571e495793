// SPDX-License-Identifier: MIT
// Daily entries of a calendar month.
//
// Every lunar day of the month is computed once and where it ends kept
// (its whole values only on days 15 and 30, where the planets read them),
// which gives the same entries, the same state after the month and the
// same highest_figure as computing d, d - 1 and d again for every entry.
// The engine may raise consistency messages; those must come out as often
// and in the order of the d, d - 1, d sequence, so each day's messages are
// recorded and handed on in that order.
#include "output/day_entries.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "arith/diagnostics.h"
#include "arith/figures.h"
#include "arith/lists.h"
#include "arith/magnitude.h"
#include "arith/units.h"
#include "engine/civil_day.h"
#include "engine/day_positions.h"
#include "engine/true_day.h"
#include "names/day_notes.h"
#include "names/entry_texts.h"
#include "names/festivals.h"
#include "names/name_tables.h"
#include "output/file_line.h"
#include "output/line_builder.h"
#include "output/planet_lines.h"
#include "testing/hooks.h"

using namespace tsurphu::core;

namespace tsurphu::output {

namespace {

bool reuse_days = true;

constexpr int32_t days_in_month = 30;
constexpr int32_t mansions = 27;

// Everything one lunar day's computation leaves in the run's state.
struct DayState {
    TrueDay day;
    DayNumber number;
};

DayState whole_day(const Epoch& epoch, const MonthStart& month, int32_t d) {
    DayState s{};
    s.day = true_day(epoch, month, d);
    s.number = day_number(epoch, month.lunation, d, s.day.gza_dag[0]);
    return s;
}

LunarDayEnd end_of(const DayState& s) {
    return {s.day.nyi_dag, s.day.gza_dag, s.number.julian_day};
}

// The run's state describing lunar day d with the values `s`.
void restore_day(RunState& r, int32_t d, const DayState& s) {
    r.tib_day = d;
    r.lunar = s.day;
    r.spyi_zhag = s.number.spyi_zhag;
    r.julian_day = s.number.julian_day;
    set_western(r, r.julian_day);
}

// The western dates of a month's civil days, asked for in order: each
// stepped on from the one asked for last when it is a day or two later,
// else converted.
class WesternDays {
  public:
    WesternDate of(JulianDay jd) {
        if (!known_ || jd < jd_ || jd - jd_ > 2) {
            date_ = western_date(jd);
            jd_ = jd;
            known_ = true;
        }
        while (jd_ < jd) date_ = day_after(date_, jd_++);
        return date_;
    }

  private:
    bool known_ = false;
    JulianDay jd_ = 0;
    WesternDate date_{};
};

// One civil day's block of a lunar day: its date; the weekday and time of
// the end of the lunar day that the positions line starts with; the moon,
// yoga and karana of the day; its solar_index.
struct Block {
    JulianDay julian_day;
    WesternDate date;
    std::array<int32_t, 3> head;
    DayPosition at;
    int32_t solar;
};

// The most bytes a name of a table takes.
template <size_t N>
constexpr size_t longest(const std::array<std::string_view, N>& names) {
    size_t n = 0;
    for (std::string_view name : names) n = name.size() > n ? name.size() : n;
    return n;
}

// The names of a table, each in a fixed array of the longest one's size,
// for LineBuilder::piece.
template <size_t Longest, size_t N>
constexpr auto in_fixed_arrays(const std::array<std::string_view, N>& names) {
    std::array<ShortText<Longest>, N> t{};
    for (size_t i = 0; i < N; ++i) t[i].append(names[i]);
    return t;
}
constexpr auto mansion_pieces = in_fixed_arrays<longest(mansion_names)>(mansion_names);
constexpr auto yoga_pieces = in_fixed_arrays<longest(yoga_names)>(yoga_names);
constexpr auto karana_pieces = in_fixed_arrays<longest(karana_names)>(karana_names);

// The most bytes the four lines of a block take, line ends included (the
// working tables hold mansion_names, yoga_names and karana_names).  A
// piece of the entry texts takes at most its table's capacity.
namespace block_room {
namespace et = entry_texts;
template <class Table>
constexpr size_t piece = Table::value_type::capacity;
template <class Table>
constexpr size_t piece_2d = Table::value_type::value_type::capacity;
constexpr size_t num = LineBuilder::widest_number;
// The day and date pieces take no more than the number and text they stand for.
static_assert(piece_2d<decltype(et::day_lead)> <= num + piece<decltype(et::weekday_lead)>);
static_assert(piece_2d<decltype(et::date_piece)> <= num + piece<decltype(et::month_piece)>);
constexpr size_t main_line = num + piece<decltype(et::weekday_lead)> + longest(mansion_names) + 2 +
                             piece_2d<decltype(et::element_pair)> + num +
                             piece<decltype(et::month_piece)> + num + 2;
constexpr size_t names_line =
    2 + longest(yoga_names) + 2 + longest(karana_names) + 2 + piece<decltype(et::day_names)> + 2;
// "  ", then four "w;a,b" with a space or the line end after each.
constexpr size_t positions_line = 2 + 4 * (3 * num + 2) + 3 * 1 + 2;
constexpr size_t solar_line = piece<decltype(et::solar_lines)> + 2;
constexpr size_t all = main_line + names_line + positions_line + solar_line;
}  // namespace block_room

// The most bytes one entry takes: two blocks, the note and the festival;
// and beyond them room for the whole array a piece copies past its text
// (LineBuilder::piece), so that the last pieces are copied whole too.
constexpr size_t piece_slack = 64;
static_assert(sizeof(entry_texts::solar_lines[0].bytes) <= piece_slack);
constexpr size_t entry_room = 2 * block_room::all + (4 + note_room + 2) +
                              (2 + size_t{text_line_size} + 2) + piece_slack;

// Index into solar_lines of civil day j; -1 before day 3, where the line is
// built from its names.
int32_t solar_index(JulianDay j) {
    if (j < entry_texts::solar_cycle_from_day) return -1;
    return residue(j - entry_texts::solar_cycle_start, entry_texts::solar_cycle);
}

// The four lines of block k of lunar day d, whose day names are
// day_names[names]; `sun` is the true sun at the end of the lunar day.
// Takes the builder by value and gives it back, so that its place in the
// line stays in registers rather than being read back after each byte
// written (any byte written might be the builder itself).
[[gnu::always_inline]] inline LineBuilder write_block(LineBuilder l, int32_t d, size_t names,
                                                      const List5& sun, const Block& k) {
    const int32_t weekday = residue(k.date.weekday_index, 7);
    const int32_t mansion = residue(k.at.moon[0], mansions);
    namespace et = entry_texts;
    if (static_cast<uint32_t>(d) < et::lead_days)
        l.piece(et::day_lead[static_cast<size_t>(d)][static_cast<size_t>(weekday)]);
    else
        l.num(d).piece(et::weekday_lead[weekday]);
    l.piece(mansion_pieces[static_cast<size_t>(mansion)]).text(". ");
    l.piece(et::element_pair[weekday_elements[weekday]][mansion_elements[mansion]]);
    const auto month = static_cast<size_t>(residue(k.date.month - 1, 12));
    if (static_cast<uint32_t>(k.date.day) < et::date_days)
        l.piece(et::date_piece[static_cast<size_t>(k.date.day)][month]);
    else
        l.num(k.date.day).piece(et::month_piece[month]);
    l.num(k.date.year).text("\r\n");

    l.text("  ").piece(yoga_pieces[static_cast<size_t>(residue(k.at.yoga[0], mansions))]);
    l.text(", ").piece(karana_pieces[static_cast<size_t>(k.at.karana)]).text(", ");
    l.piece(et::day_names[names]).text("\r\n");

    // "w;a,b" (the whole units and the first two places) of the end of the
    // lunar day, the moon, the sun and the yoga, spaced, in one run.
    l.text("  ");
    l.numbers_then<12>({k.head[0], k.head[1], k.head[2], k.at.moon[0], k.at.moon[1],
                        k.at.moon[2], sun[0], sun[1], sun[2], k.at.yoga[0], k.at.yoga[1],
                        k.at.yoga[2]},
                       {';', ',', ' ', ';', ',', ' ', ';', ',', ' ', ';', ',', '\r'});
    l.text("\n");

    if (k.solar >= 0)
        l.piece(et::solar_lines[static_cast<size_t>(k.solar)]);
    else
        l.text(et::solar_line_of(k.julian_day).view());
    return l.text("\r\n");
}

// write_block out of line, for the rare first block of a doubled day.
[[gnu::noinline]] LineBuilder write_first_block(LineBuilder l, int32_t d, size_t names,
                                                const List5& sun, const Block& k) {
    return write_block(l, d, names, sun, k);
}

// The entry of lunar day d, which ends at `day`; lunar day d - 1 ends at
// `before`.  On days 15 and 30 the state must describe lunar day d.
void write_entry(RunState& r, int32_t m, bool delayed, int32_t d, const LunarDayEnd& day,
                 const LunarDayEnd& before, WesternDays& dates) {
    const auto names = static_cast<size_t>(
        residue(lunar_day_count(m, d), static_cast<int32_t>(entry_texts::day_cycle)));
    const JulianDay j = day.julian_day;
    const List5& gza_dag = day.gza_dag;
    const List5& nyi_dag = day.nyi_dag;

    const bool doubled = j == before.julian_day + 2;
    // Made for an omitted day too, which notes the same widths.
    const EntryPositions at = entry_positions(d, day, before);
    if (j == before.julian_day) {
        // Omitted: the lunar day ends on the civil day of the one before.
        file_line([&](LineBuilder& l) {
            l.num(d).text(". Omitted: ").text(entry_texts::omitted_day_names[names].view());
        });
    } else {
        Block own;    // the civil day on which the lunar day ends
        Block extra;  // a doubled day's first civil day
        if (doubled) {
            // Doubled: first the civil day before j, on which the lunar day
            // does not end.
            extra.julian_day = j - 1;
            extra.date = dates.of(j - 1);
            extra.head = {residue(int64_t{before.gza_dag[0]} + 1, 7), 60, 0};
            extra.at = at.first;
            extra.solar = solar_index(j - 1);
        }
        own.julian_day = j;
        own.date = dates.of(j);
        own.head = {gza_dag[0], gza_dag[1], gza_dag[2]};
        own.at = at.own;
        own.solar = solar_index(j);
        const std::string_view note = day_note_text(m, d);
        const std::string_view festival = delayed ? std::string_view() : festival_text(m, d);
        file_lines<entry_room>([&](LineBuilder& l) {
            if (doubled) l = write_first_block(l, d, names, nyi_dag, extra);
            l = write_block(l, d, names, nyi_dag, own);
            if (!note.empty()) l.text("    ").text(note).text("\r\n");
            if (!festival.empty()) l.text("  ").text(festival).text("\r\n");
        });
    }
    if (d == 15 || d == days_in_month) {
        calc_planets(r);
        calc_rahu(r);
        write_planet_lines(r.planets);
        write_rahu_line(r.rahu, d);
    }
}

// d, d - 1 and d again for every entry.
void write_literal(RunState& r, int32_t m, bool delayed) {
    const MonthStart month = month_start_of(r);
    WesternDays dates;
    for (int32_t d = 1; d <= days_in_month; ++d) {
        whole_day(r.epoch, month, d);
        const LunarDayEnd before =
            d == 1 ? day_before_month(r.epoch, month) : end_of(whole_day(r.epoch, month, d - 1));
        const DayState day = whole_day(r.epoch, month, d);
        restore_day(r, d, day);
        write_entry(r, m, delayed, d, end_of(day), before, dates);
    }
}

// The messages one lunar day's computation raised, in order, kept to be
// handed on where the literal sequence would raise them.
class RecordingSink final : public DiagnosticSink {
  public:
    void message(std::string_view text) override { events_.push_back({std::string(text), false}); }
    void wait_key() override { events_.push_back({std::string(), true}); }
    void replay(DiagnosticSink* to) const {
        if (to == nullptr) return;
        for (const Event& e : events_) {
            if (e.key)
                to->wait_key();
            else
                to->message(e.text);
        }
    }

  private:
    struct Event {
        std::string text;
        bool key;  // a wait for a key press rather than a text
    };
    std::vector<Event> events_;
};

// Each lunar day once.  The whole values of a lunar day are put in the
// state only where the planets read them, on days 15 and 30; after day 30
// it describes day 30 as after the literal way.  The messages of each lunar
// day are recorded and handed on as the literal sequence raises them: for
// entry d, those of d, of the lunar day before, and of d again.
void write_reusing(RunState& r, int32_t m, bool delayed) {
    std::array<LunarDayEnd, days_in_month + 1> ends;
    std::array<RecordingSink, days_in_month + 1> messages;
    DiagnosticSink* const shown = diagnostic_sink();
    DayState day_15{}, day_30{};
    const MonthStart month = month_start_of(r);
    const MonthMeans means = month_means(r.epoch, month);
    for (int32_t d = 0; d <= days_in_month; ++d) {
        const auto i = static_cast<size_t>(d);
        set_diagnostic_sink(&messages[i]);
        // Days 15 and 30 keep their whole values; of the others only where
        // they end is read.
        if (d == 0) {
            ends[i] = day_before_month(r.epoch, month);
        } else if (d == 15 || d == days_in_month) {
            DayState& whole = d == 15 ? day_15 : day_30;
            whole = whole_day(r.epoch, month, d);
            ends[i] = end_of(whole);
        } else {
            ends[i] = lunar_day_end(r.epoch, month, means, d);
        }
    }
    set_diagnostic_sink(shown);
    WesternDays dates;
    for (int32_t d = 1; d <= days_in_month; ++d) {
        const auto i = static_cast<size_t>(d);
        messages[i].replay(shown);
        messages[i - 1].replay(shown);
        messages[i].replay(shown);
        if (d == 15) restore_day(r, d, day_15);
        if (d == days_in_month) restore_day(r, d, day_30);
        write_entry(r, m, delayed, d, ends[i], ends[i - 1], dates);
    }
}

}  // namespace

void write_day_entries(RunState& r, int32_t m, bool delayed) {
    if (reuse_days)
        write_reusing(r, m, delayed);
    else
        write_literal(r, m, delayed);
}

}  // namespace tsurphu::output

void tsurphu::test_hooks::set_day_reuse(bool on) {
    output::reuse_days = on;
}

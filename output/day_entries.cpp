// SPDX-License-Identifier: MIT
// Daily entries of a calendar month.
//
// Each entry compares the civil day on which lunar day d ends with that of
// the lunar day before: d - 1, or for day 1 the last lunar day of the month
// before (day 30 of the month count one less, computed with that month's
// own mean values; the month's own lunar day 0 ends a few minutes later and
// could make both day 30 and day 1 look omitted, losing the civil day
// between them).  Every lunar day of the month is computed once and
// where it ends kept (its whole state only on days 15 and 30, where the
// planets read it), which gives the same entries, the same state after the
// month and the same highest_figure as computing d, d - 1 and d again for
// every entry.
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
#include "engine/state.h"
#include "engine/true_day.h"
#include "names/day_notes.h"
#include "names/entry_texts.h"
#include "names/festivals.h"
#include "output/file_line.h"
#include "output/line_builder.h"
#include "names/name_tables.h"
#include "output/planet_lines.h"
#include "planets/planets.h"
#include "planets/rahu.h"

namespace {

bool reuse_days = true;

constexpr int32_t days_in_month = 30;
constexpr int32_t mansions = 27;                          // modulus of the moon, sun and yoga lists
constexpr List5 moon_gain_per_day = {0, 54, 0, 0, 0, 0};  // moon over sun, one lunar day

// The civil day in the state: its Julian day number, western date and
// weekday.
struct CivilDate {
    int32_t julian_day, west_day, west_month, west_year, weekday_index;
};

CivilDate date_in_state() {
    return {cs.julian_day, cs.west_day, cs.west_month, cs.west_year, cs.weekday_index};
}

// What the entries read of one lunar day: where it ends.
struct DayEnd {
    List5 nyi_dag, gza_dag;
    CivilDate date;
};

// Filled in place, which spares a copy per lunar day.
void take_end(DayEnd& end) {
    end.nyi_dag = cs.nyi_dag;
    end.gza_dag = cs.gza_dag;
    end.date = date_in_state();
}

// Everything one lunar day's computation leaves in the state.
struct DayState {
    DayEnd end;
    List5 tshes_gza, tshes_nyi, gza_bar, nyi_bar;
    int32_t spyi_zhag;
};

void take_day(DayState& s) {
    take_end(s.end);
    s.tshes_gza = cs.tshes_gza;
    s.tshes_nyi = cs.tshes_nyi;
    s.gza_bar = cs.gza_bar;
    s.nyi_bar = cs.nyi_bar;
    s.spyi_zhag = cs.spyi_zhag;
}

void restore_day(const DayState& s) {
    cs.tshes_gza = s.tshes_gza;
    cs.tshes_nyi = s.tshes_nyi;
    cs.gza_bar = s.gza_bar;
    cs.nyi_bar = s.nyi_bar;
    cs.nyi_dag = s.end.nyi_dag;
    cs.gza_dag = s.end.gza_dag;
    cs.spyi_zhag = s.spyi_zhag;
    cs.julian_day = s.end.date.julian_day;
    cs.west_day = s.end.date.west_day;
    cs.west_month = s.end.date.west_month;
    cs.west_year = s.end.date.west_year;
    cs.weekday_index = s.end.date.weekday_index;
}

// Karana index by the elongation's whole sixtieths, 0..1619 (27 of them
// to a half lunar day).
constexpr size_t elongation_sixtieths = 27 * 60;
constexpr auto karana_by_sixtieths = [] {
    std::array<uint8_t, elongation_sixtieths> t{};
    for (size_t s = 0; s < t.size(); ++s)
        t[s] = static_cast<uint8_t>(karana_index(static_cast<int32_t>(s / 27)));
    return t;
}();

// One civil day's block of a lunar day: its date; the weekday and time of
// the end of the lunar day that the positions line starts with; the moon,
// yoga and karana of the day; its solar_index.
struct Block {
    CivilDate date;
    std::array<int32_t, 3> head;
    List5 moon, yoga;
    int32_t karana, solar;
};

// The moon, yoga and karana of block k, on counts of the sun's smallest
// unit (21600 x nf to a mansion): the moon, the true sun the yoga adds to
// it, and the sun the karana's elongation is taken from.  The lists are
// normalised, so these sums and differences give exactly the places of
// add_gen and sub_gen.
[[gnu::always_inline]] inline void place_block(Block& k, uint64_t moon, uint64_t sun,
                                               uint64_t karana_sun, int32_t nf) {
    const uint64_t circle = mansions * units::per_whole(nf);
    k.moon = List5{};
    units::to_list(k.moon, moon, nf);
    k.yoga = List5{};
    units::to_list(k.yoga, units::sum(moon, sun, circle), nf);
    // The half lunar day that the elongation moon - sun has reached.
    const uint64_t sixtieths =
        units::difference(moon, karana_sun, circle) / units::per_sixtieth(nf);
    k.karana = karana_by_sixtieths[static_cast<size_t>(sixtieths)];
}

// The widest value the product d x moon_gain_per_day notes for d up to 30:
// its places times d (54 x 30), the radices and the modulus stay below.
constexpr uint64_t moon_gain_widest = 54 * days_in_month;

// The moon's gain over the sun in d lunar days (d = 0..30), in smallest
// units of the sun (21600 x nf to a mansion), within the circle.  The
// calendar forms it as the product d x 0;54 (mul_gen), which is made for
// its widths while they could still widen highest_figure.
uint64_t moon_gain(int32_t d, int32_t nf) {
    if (could_note(moon_gain_widest)) {
        List5 gain{};
        mul_gen(gain, moon_gain_per_day, d, mansions, nf);
    }
    return units::within(int64_t{d} * units::of(moon_gain_per_day, nf),
                         mansions * units::per_whole(nf));
}

// The positions of the blocks of lunar day d (ending at `day`, the lunar
// day before at `before`), for sun lists with last place radix nf and
// weekday lists with gf: the day's own block, and for a doubled day the
// civil day before it too.
[[gnu::always_inline]] inline void place_blocks(Block& own, Block* extra, int32_t d,
                                                const DayEnd& day, const DayEnd& before, int32_t nf,
                                                int32_t gf) {
    const uint64_t circle = mansions * units::per_whole(nf);
    const uint64_t sun = units::within(units::of(day.nyi_dag, nf), circle);
    // The moon at the end of the lunar day.
    const uint64_t moon_end = units::sum(moon_gain(d, nf), sun, circle);
    // Taken back to daybreak by the part of the civil day already run
    // (place 4 from the weekday's radix to the sun's).
    const List& g = day.gza_dag;
    const List5 day_part = {0, g[1], g[2], g[3], g[4] * nf / gf, 0};
    place_block(own,
                units::difference(moon_end, units::within(units::of(day_part, nf), circle), circle),
                sun, sun, nf);
    // A doubled day's first civil day, on which the lunar day does not end:
    // its moon is the end-of-day moon less one mansion.
    if (extra != nullptr)
        place_block(*extra, units::difference(moon_end, units::per_whole(nf), circle), sun,
                    units::within(units::of(before.nyi_dag, nf), circle), nf);
}

// The most bytes a name of a table takes.
template <size_t N>
constexpr size_t longest(const std::array<std::string_view, N>& names) {
    size_t n = 0;
    for (std::string_view name : names) n = name.size() > n ? name.size() : n;
    return n;
}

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
// "  ", then four "w;a,b" with a separator after each, the last being the
// line end.
constexpr size_t positions_line = 2 + 4 * (3 * num + 2) + 3 * 1 + 2;
constexpr size_t solar_line = piece<decltype(et::solar_lines)> + 2;
constexpr size_t all = main_line + names_line + positions_line + solar_line;
}  // namespace block_room

// The most bytes one entry takes: two blocks, the note and the festival.
constexpr size_t entry_room =
    2 * block_room::all + (4 + note_room + 2) + (2 + size_t{text_line_size} + 2);

// Index into solar_lines of civil day j; -1 before day 3, where the line is
// built from its names.
int32_t solar_index(int32_t j) {
    if (j < entry_texts::solar_cycle_from_day) return -1;
    return residue(int64_t{j} - entry_texts::solar_cycle_start, entry_texts::solar_cycle);
}

// "w;a,b": the whole units and the first two places of a position.
[[gnu::always_inline]] inline void put_short_position(LineBuilder& l, int32_t w, int32_t a,
                                                      int32_t b) {
    l.numbers<3>({w, a, b}, {';', ','});
}

// The four lines of block k of lunar day d, whose day names are
// day_names[names]; `sun` is the true sun at the end of the lunar day.
// Takes the builder by value and gives it back, so that its place in the
// line stays in registers rather than being read back after each byte
// written (any byte written might be the builder itself).
[[gnu::always_inline]] inline LineBuilder write_block(LineBuilder l, int32_t d, size_t names,
                                                      const List5& sun, const Block& k) {
    const int32_t weekday = residue(k.date.weekday_index, 7);
    const int32_t mansion = residue(k.moon[0], mansions);
    namespace et = entry_texts;
    if (static_cast<uint32_t>(d) < et::lead_days)
        l.text(et::day_lead[static_cast<size_t>(d)][static_cast<size_t>(weekday)].view());
    else
        l.num(d).text(et::weekday_lead[weekday].view());
    l.text(mansion_table[mansion]).text(". ");
    l.text(et::element_pair[weekday_elements[weekday]][mansion_elements[mansion]].view());
    const auto month = static_cast<size_t>(residue(k.date.west_month - 1, 12));
    if (static_cast<uint32_t>(k.date.west_day) < et::date_days)
        l.text(et::date_piece[static_cast<size_t>(k.date.west_day)][month].view());
    else
        l.num(k.date.west_day).text(et::month_piece[month].view());
    l.num(k.date.west_year).text("\r\n");

    l.text("  ").text(yoga_table[residue(k.yoga[0], mansions)]).text(", ");
    l.text(karana_table[k.karana]).text(", ");
    l.text(et::day_names[names].view()).text("\r\n");

    // "w;a,b" of the end of the lunar day, the moon, the sun and the yoga.
    l.text("  ");
    put_short_position(l, k.head[0], k.head[1], k.head[2]);
    l.text(" ");
    put_short_position(l, k.moon[0], k.moon[1], k.moon[2]);
    l.text(" ");
    put_short_position(l, sun[0], sun[1], sun[2]);
    l.text(" ");
    put_short_position(l, k.yoga[0], k.yoga[1], k.yoga[2]);
    l.text("\r\n");

    if (k.solar >= 0)
        l.text(et::solar_lines[static_cast<size_t>(k.solar)].view());
    else
        l.text(et::solar_line_of(k.date.julian_day).view());
    return l.text("\r\n");
}

// Block k of civil day julian_day as values.
EntryDay entry_day(const Block& k, int32_t julian_day) {
    EntryDay e;
    e.julian_day = julian_day;
    e.weekday_index = residue(int64_t{julian_day} + 2, 7);
    e.mansion = residue(k.moon[0], mansions);
    e.yoga = residue(k.yoga[0], mansions);
    e.karana = k.karana;
    return e;
}

// write_block out of line, for the rare first block of a doubled day.
[[gnu::noinline]] LineBuilder write_first_block(LineBuilder l, int32_t d, size_t names,
                                                const List5& sun, const Block& k) {
    return write_block(l, d, names, sun, k);
}

// The entry of lunar day d, which ends at `day`; lunar day d - 1 ends at
// `before`.  On days 15 and 30 the state must describe lunar day d.
void write_entry(int32_t m, bool delayed, int32_t d, const DayEnd& day, const DayEnd& before) {
    const auto names = static_cast<size_t>(
        residue(lunar_day_count(m, d), static_cast<int32_t>(entry_texts::day_cycle)));
    const int32_t j = day.date.julian_day;
    const List5& gza_dag = day.gza_dag;
    const List5& nyi_dag = day.nyi_dag;

    const bool doubled = j == before.date.julian_day + 2;
    Block own;    // the civil day on which the lunar day ends
    Block extra;  // a doubled day's first civil day
    place_blocks(own, doubled ? &extra : nullptr, d, day, before, epoch_nyi_frac, epoch_gza_frac);

    if (j == before.date.julian_day) {
        // Omitted: the lunar day ends on the civil day of the one before.
        file_line([&](LineBuilder& l) {
            l.num(d).text(". Omitted: ").text(entry_texts::omitted_day_names[names].view());
        });
    } else {
        if (doubled) {
            // Doubled: first the civil day before j, on which the lunar day
            // does not end.
            const WesternDate w = western_date(j - 1);
            extra.date = {j - 1, w.day, w.month, w.year, w.weekday_index};
            extra.head = {residue(int64_t{before.gza_dag[0]} + 1, 7), 60, 0};
            extra.solar = solar_index(j - 1);
        }
        own.date = day.date;
        own.head = {gza_dag[0], gza_dag[1], gza_dag[2]};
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
        calc_planets(cs.spyi_zhag);
        calc_rahu(cs.month_count);
        write_planet_lines();
        write_rahu_line(d);
    }
}

// d, d - 1 and d again for every entry.
void write_literal(int32_t m, bool delayed) {
    for (int32_t d = 1; d <= days_in_month; ++d) {
        calc_lunar_day(d);
        if (d == 1)
            calc_day_before_month();
        else
            calc_lunar_day(d - 1);
        DayEnd before, day;
        take_end(before);
        calc_lunar_day(d);
        take_end(day);
        write_entry(m, delayed, d, day, before);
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

// Each lunar day once.  The whole state of a lunar day is put back only
// where the planets read it, on days 15 and 30; after day 30 it describes
// day 30 as after the literal way.  The messages of each lunar day are
// recorded and handed on as the literal sequence raises them: for entry d,
// those of d, of the lunar day before, and of d again.
void write_reusing(int32_t m, bool delayed) {
    std::array<DayEnd, days_in_month + 1> ends;
    std::array<RecordingSink, days_in_month + 1> messages;
    DiagnosticSink* const shown = diagnostic_sink();
    DayState day_15, day_30;
    const MonthMeans month = month_means();
    for (int32_t d = 0; d <= days_in_month; ++d) {
        set_diagnostic_sink(&messages[static_cast<size_t>(d)]);
        // Days 15 and 30 leave their whole state; of the others only where
        // they end is read.
        if (d == 0)
            calc_day_before_month();
        else if (d == 15 || d == days_in_month)
            calc_lunar_day(d);
        else
            calc_lunar_day_end(month, d);
        take_end(ends[static_cast<size_t>(d)]);
        if (d == 15) take_day(day_15);
    }
    set_diagnostic_sink(shown);
    take_day(day_30);
    for (int32_t d = 1; d <= days_in_month; ++d) {
        const auto i = static_cast<size_t>(d);
        messages[i].replay(shown);
        messages[i - 1].replay(shown);
        messages[i].replay(shown);
        if (d == 15) restore_day(day_15);
        if (d == days_in_month) restore_day(day_30);
        cs.tib_day = d;
        write_entry(m, delayed, d, ends[i], ends[i - 1]);
    }
}

}  // namespace

namespace {

// The entry of lunar day d, which ends at `day`, the one before at `before`.
EntryValues entry_of(int32_t d, const DayEnd& day, const DayEnd& before) {
    const int32_t j = day.date.julian_day;
    EntryValues e;
    e.omitted = j == before.date.julian_day;
    e.doubled = j == before.date.julian_day + 2;
    Block own, extra;
    place_blocks(own, e.doubled ? &extra : nullptr, d, day, before, epoch_nyi_frac, epoch_gza_frac);
    e.own = entry_day(own, j);
    e.first = e.doubled ? entry_day(extra, j - 1) : EntryDay();
    return e;
}

// The entries read nothing of a lunar day's date but its Julian day.
DayEnd day_end_of(const LunarDayEnd& end) {
    DayEnd e;
    e.nyi_dag = end.nyi_dag;
    e.gza_dag = end.gza_dag;
    e.date = {end.julian_day, 0, 0, 0, 0};
    return e;
}

}  // namespace

void month_entry_values(std::array<EntryValues, 31>& out) {
    std::array<DayEnd, days_in_month + 1> ends;
    const MonthMeans month = month_means();
    calc_day_before_month();
    take_end(ends[0]);
    for (int32_t d = 1; d <= days_in_month; ++d) {
        calc_lunar_day_number(month, d);  // only the Julian day is read of the date
        take_end(ends[static_cast<size_t>(d)]);
    }
    out[0] = EntryValues{};
    out[0].own.julian_day = ends[0].date.julian_day;
    for (int32_t d = 1; d <= days_in_month; ++d) {
        const auto i = static_cast<size_t>(d);
        out[i] = entry_of(d, ends[i], ends[i - 1]);
    }
}

LunarDayEnd lunar_day_end(const MonthMeans& month, int32_t d) {
    calc_lunar_day_number(month, d);
    return {cs.nyi_dag, cs.gza_dag, cs.julian_day};
}

EntryValues entry_values(int32_t d, const LunarDayEnd& day, const LunarDayEnd& before) {
    return entry_of(d, day_end_of(day), day_end_of(before));
}

void set_day_reuse(bool on) {
    reuse_days = on;
}

void write_day_entries(int32_t m, bool delayed) {
    if (reuse_days)
        write_reusing(m, delayed);
    else
        write_literal(m, delayed);
}

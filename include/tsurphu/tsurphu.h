// SPDX-License-Identifier: MIT
/* The Tibetan calendar from C (C99) and any language that calls C: the
   Tibetan date of a western date, the civil days of a Tibetan date, the
   months and the New Year of a Tibetan year, and walks over spans of days,
   in the Tsurphu and the Phugpa tradition.  The same library as
   <tsurphu/calendar.h>, with the same range and the same results.

       #include <tsurphu/tsurphu.h>

       tsurphu_day d = {.size = sizeof d};
       if (tsurphu_day_of(2026, 2, 18, TSURPHU_TRADITION_TSURPHU, &d) != TSURPHU_OK)
           fprintf(stderr, "%s\n", tsurphu_last_error());
       else
           printf("%s %d/%d\n", d.year_name, d.month, d.lunar_day);  // Fire-male-Horse 1/1

   Build with $(pkg-config --cflags --libs tsurphu-c).

   Structs: every struct the library fills opens with `size`, which the
   caller sets to sizeof the struct before the call (the C99 initializer
   {.size = sizeof x} does it, and zeroes the rest).  A later version may
   add fields at the end; it then fills only the `size` bytes the caller
   has, so a program built against this header keeps working.  A size smaller than this header's first
   version of the struct is TSURPHU_ERROR_ARGUMENT.

   Names: every `const char*` is a NUL-terminated UTF-8 text of the
   library's own, valid for the life of the process; never free it.  A name
   the day does not have is "" (never NULL).  Names are static texts: a
   lookup takes no lock and copies none.

   Errors: every function that can fail returns TSURPHU_OK (0) or one of the
   TSURPHU_ERROR_ codes, and then leaves the caller's structs as they were.
   tsurphu_last_error() gives the message of the last failure on the
   calling thread, the same text as what() of the C++ library's exception
   ("2 Feb 1853 is outside the calendar's range, ...").  No C++ exception
   leaves the library through these functions.

   Threads: every function may be called from several threads at once; each
   thread has its own calculation context and its own last error. */
#ifndef TSURPHU_TSURPHU_H
#define TSURPHU_TSURPHU_H

#include <stddef.h>
#include <stdint.h>

#include <tsurphu/export.h>

#ifdef __cplusplus
extern "C" {
#endif

/* --- codes ------------------------------------------------------------------ */

#define TSURPHU_OK 0
#define TSURPHU_ERROR_RANGE 1    /* a day or year outside the range (range_error) */
#define TSURPHU_ERROR_DATE 2     /* a date that does not exist (date_error) */
#define TSURPHU_ERROR_ARGUMENT 3 /* a null pointer, a size too small, an unknown code */
#define TSURPHU_ERROR_SPACE 4    /* the caller's array is too small: *count says how many */
#define TSURPHU_ERROR_MEMORY 5   /* out of memory */
#define TSURPHU_ERROR_STOPPED 6  /* the walk's callback asked to stop */
#define TSURPHU_ERROR_INTERNAL 7 /* anything else (none is known) */

#define TSURPHU_TRADITION_TSURPHU 0
#define TSURPHU_TRADITION_PHUGPA 1

#define TSURPHU_MONTH_NORMAL 0      /* a month that is not doubled; in a query: both halves */
#define TSURPHU_MONTH_INTERCALARY 1 /* the first half of a doubled month */
#define TSURPHU_MONTH_DELAYED 2     /* the second (regular) half */

#define TSURPHU_DAY_NORMAL 0
#define TSURPHU_DAY_FIRST 1  /* first civil day of a doubled lunar day */
#define TSURPHU_DAY_SECOND 2 /* second civil day of a doubled lunar day */

#define TSURPHU_FIRST_YEAR 1853 /* the range: Tibetan years 1853 to 9999 */
#define TSURPHU_LAST_YEAR 9999

#define TSURPHU_OMITTED_MAX 4    /* room in tsurphu_day.omitted (1 occurs) */
#define TSURPHU_CIVIL_DAYS_MAX 4 /* civil days of one lunar date, at most */
#define TSURPHU_MONTHS_MAX 13    /* months of one year, at most */

/* --- values ----------------------------------------------------------------- */

/* One civil day and everything the calendar names it by; the fields of the
   C++ tsurphu::Day. */
typedef struct tsurphu_day {
    size_t size; /* sizeof(tsurphu_day), set by the caller */
    int32_t tradition; /* TSURPHU_TRADITION_ */

    /* The western date (Gregorian from 15 Oct 1582 on), its weekday
       (0 Sunday .. 6 Saturday) and Julian day number. */
    int32_t western_year, western_month, western_day;
    int32_t weekday;
    int32_t julian_day;

    /* The Tibetan year (the western year in which it begins), its name
       ("Fire-male-Horse") and its place in the 60-year cycles from 1027. */
    int32_t tibetan_year;
    const char* year_name;
    int32_t rabjung;      /* 1.. */
    int32_t rabjung_year; /* 1..60 */

    /* The month 1..12, its kind (TSURPHU_MONTH_) and name. */
    int32_t month;
    int32_t month_kind;
    const char* month_name;

    /* The lunar day 1..30 this civil day carries, and its kind (TSURPHU_DAY_). */
    int32_t lunar_day;
    int32_t day_kind;
    /* Lunar days that begin and end within this civil day, in order. */
    int32_t omitted_count;
    int32_t omitted[TSURPHU_OMITTED_MAX];
    /* 1 on a New Year day (see Day::losar in calendar.h), else 0. */
    int32_t losar;

    /* Tsurphu only ("" for Phugpa): mansion, yoga, karana, element pair. */
    const char* mansion;
    const char* yoga;
    const char* karana;
    const char* element_pair;
    /* The lunar day's animal, trigram and nine-number (1..9). */
    const char* day_animal;
    const char* trigram;
    int32_t nine_number;
    /* The civil day's element, animal and Chinese mansion. */
    const char* solar_element;
    const char* solar_animal;
    const char* chinese_mansion;
    /* The note line as the calendar file writes it ("" when none; always ""
       for Phugpa), and the festival ("" when none). */
    const char* notes;
    const char* festival;

    /* On a New Year day the Tibetan year it begins: tibetan_year,
       or tibetan_year + 1 for the Tsurphu New Year named 30 of the year
       before; 0 on every other day. */
    int32_t losar_year;
} tsurphu_day;

/* Every name of a day in one script (the C++ tsurphu::Names):
   TSURPHU_SCRIPT_LATIN, the English and Wylie of tsurphu_day's own fields;
   TSURPHU_SCRIPT_TIBETAN, Tibetan script in UTF-8.  "" exactly where the
   day's own field is "". */
#define TSURPHU_SCRIPT_LATIN 0
#define TSURPHU_SCRIPT_TIBETAN 1

typedef struct tsurphu_names {
    size_t size; /* sizeof(tsurphu_names), set by the caller */
    const char* year_name;  /* "Fire-male-Horse" / "མེ་ཕོ་རྟ་ལོ" */
    const char* month_name; /* "Iron-male-Tiger" / "ལྕགས་ཕོ་སྟག" */
    const char* month;      /* "month 1" / "ཟླ་བ་དང་པོ" */
    const char* month_kind; /* "" / "intercalary" / "delayed"; Tibetan: "ཟླ་ལྷག" for intercalary only */
    const char* weekday;    /* "Wednesday" / "གཟའ་ལྷག་པ" */
    const char* lunar_day;  /* "lunar day 18" / "ཚེས་༡༨" */
    const char* day_kind;   /* "", "first of two days", "second of two days" / "ཚེས་ལྷག" */
    const char* new_year;   /* "" unless a New Year: "New Year" / "ལོ་གསར" */
    const char* mansion;
    const char* yoga;
    const char* karana;
    const char* element_pair;
    const char* day_animal;
    const char* trigram;
    const char* solar_element;
    const char* solar_animal;
    const char* chinese_mansion; /* the same in both scripts */
    const char* festival;        /* "Birth of the Buddha." / "སྐུ་བལྟམས་པའི་དུས་ཆེན" */
    const char* notes;           /* joined by ", " / by "། " */
} tsurphu_names;

/* One observance of a civil day: the New Year, a festival or a monthly
   practice day (the C++ tsurphu::Observance). */
#define TSURPHU_OBSERVANCE_NEW_YEAR 0
#define TSURPHU_OBSERVANCE_FESTIVAL 1
#define TSURPHU_OBSERVANCE_PRACTICE_DAY 2 /* lunar day 8, 10, 15, 25, 29 or 30 */

#define TSURPHU_OBSERVANCES_MAX 12 /* observances of one civil day, at most */

typedef struct tsurphu_observance {
    size_t size;  /* sizeof(tsurphu_observance), set by the caller */
    int32_t kind; /* TSURPHU_OBSERVANCE_ */
    /* A fixed name, never reworded: "losar", "festival",
       "medicine-buddha-tara", "guru-rinpoche", "full-moon", "dakini",
       "protector", "new-moon". */
    const char* id;
    /* Its name in the script asked: "Losar" / "ལོ་གསར", "Guru Rinpoche" /
       "གུ་རུ་ཚེས་བཅུ"; a festival's text as the calendar files write it
       ("Birth of the Buddha." / "སྐུ་བལྟམས་པའི་དུས་ཆེན"). */
    const char* name;
    /* The lunar day observed, 1..30 (1 for the New Year), and 1 when it is
       omitted (then it falls within this civil day, which carries another
       lunar day), else 0. */
    int32_t lunar_day;
    int32_t omitted;
    /* The New Year: the Tibetan year it begins; 0 for the others. */
    int32_t new_year;
    /* A festival of several lunar days: the last of them (the
       Demonstration of Miracles, 1st to 15th of month 1: 15); else 0. */
    int32_t through;
} tsurphu_observance;

/* One month of a Tibetan year, with the western dates of its first and last
   civil days. */
typedef struct tsurphu_month {
    size_t size; /* sizeof(tsurphu_month), set by the caller */
    int32_t year;
    int32_t month; /* 1..12 */
    int32_t kind;  /* TSURPHU_MONTH_ */
    const char* name;
    int32_t first_year, first_month, first_day;
    int32_t last_year, last_month, last_day;
} tsurphu_month;

/* The supported range of a tradition as western dates. */
typedef struct tsurphu_range {
    size_t size; /* sizeof(tsurphu_range), set by the caller */
    int32_t first_year, first_month, first_day;
    int32_t last_year, last_month, last_day;
} tsurphu_range;

/* --- lookups ---------------------------------------------------------------- */

/* The civil day of western date year-month-day into *out.  Errors: RANGE
   outside the tradition's range; DATE for a date that does not exist
   (30 Feb); ARGUMENT for a null out, out->size too small or an unknown
   tradition. */
TSURPHU_API int tsurphu_day_of(int32_t year, int32_t month, int32_t day, int32_t tradition,
                               tsurphu_day* out);

/* The civil days of lunar day `lunar_day` of month `month` of Tibetan year
   `year`, in order, into days[0..capacity).  `kind` chooses the half of a
   doubled month (TSURPHU_MONTH_INTERCALARY or _DELAYED); TSURPHU_MONTH_NORMAL
   asks a month that is not doubled, or both halves of a doubled one (the
   intercalary half's days first).  Each half gives one civil day, two
   (TSURPHU_DAY_FIRST, _SECOND) for a doubled lunar day, or, for an omitted
   lunar day, the civil day within which it falls (whose `omitted` lists it).
   *count receives the number of days, also when they do not fit (then
   nothing is written and the result is TSURPHU_ERROR_SPACE; capacity 0 asks
   the count; TSURPHU_CIVIL_DAYS_MAX always fits).  The element size is
   days[0].size: set it (set every element's size alike).  Errors: DATE for a
   month outside 1..12, a lunar day outside 1..30, or a half of a month that
   is not doubled; RANGE for a year outside 1853..9999; ARGUMENT. */
TSURPHU_API int tsurphu_civil_days_of(int32_t year, int32_t month, int32_t lunar_day,
                                      int32_t kind, int32_t tradition, tsurphu_day* days,
                                      size_t capacity, size_t* count);

/* The months of Tibetan year `year` in calendar order (12, or 13 with a
   doubled month) into months[0..capacity), *count as for
   tsurphu_civil_days_of (element size months[0].size).  Errors: RANGE,
   SPACE, ARGUMENT. */
TSURPHU_API int tsurphu_months_of(int32_t year, int32_t tradition, tsurphu_month* months,
                                  size_t capacity, size_t* count);

/* The New Year day of Tibetan year `year` into *out.  Errors: RANGE,
   ARGUMENT. */
TSURPHU_API int tsurphu_new_year(int32_t year, int32_t tradition, tsurphu_day* out);

/* Called once per civil day of a walk, in order, with `user` as given.
   `day` is valid during the call only; day->size is the library's.  Return
   0 to go on, anything else to stop.  It must not unwind through the
   library (no longjmp, no C++ exception). */
typedef int (*tsurphu_visit)(const tsurphu_day* day, void* user);

/* Calls visit for every civil day from the western date from_* to to_*
   inclusive (nothing when from is after to), computing month by month.
   Errors, before any call: RANGE when the span leaves the range, DATE for a
   date that does not exist, ARGUMENT for a null visit or an unknown
   tradition; STOPPED when visit returned non-zero (no further call). */
TSURPHU_API int tsurphu_for_each_day(int32_t from_year, int32_t from_month, int32_t from_day,
                                     int32_t to_year, int32_t to_month, int32_t to_day,
                                     int32_t tradition, tsurphu_visit visit, void* user);

/* The first and last civil days of the range of a tradition into *out.
   Errors: ARGUMENT. */
TSURPHU_API int tsurphu_range_of(int32_t tradition, tsurphu_range* out);

/* The names of *day (as a lookup filled it) in `script`
   (TSURPHU_SCRIPT_) into *out.  Errors: ARGUMENT for a null pointer, a
   size too small or an unknown script. */
TSURPHU_API int tsurphu_day_names(const tsurphu_day* day, int32_t script, tsurphu_names* out);

/* The observances of *day (as a lookup filled it), with their names in
   `script` (TSURPHU_SCRIPT_), into out[0..capacity), *count as for
   tsurphu_civil_days_of (element size out[0].size;
   TSURPHU_OBSERVANCES_MAX always fits).  In this order: the New Year, the
   festivals, the monthly practice days; within each kind that of the day's
   own lunar day before those of the lunar days omitted within it.  The New
   Year falls on the day whose `losar` is 1; a festival or practice day on
   both civil days of a doubled lunar day, and for an omitted lunar day on
   the civil day within which it falls.  The delayed half of a doubled
   month carries no festival.  Errors: SPACE; ARGUMENT for a null pointer, a
   size too small or an unknown script. */
TSURPHU_API int tsurphu_day_observances(const tsurphu_day* day, int32_t script,
                                        tsurphu_observance* out, size_t capacity,
                                        size_t* count);

/* The name of Tibetan year `year`, "Element-gender-animal", for any year.
   Never fails. */
TSURPHU_API const char* tsurphu_year_name(int32_t year);

/* The library's version, "MAJOR.MINOR.PATCH". */
TSURPHU_API const char* tsurphu_version(void);

/* --- errors ----------------------------------------------------------------- */

/* The message of the last call on this thread that failed (the C++
   exception's what() for RANGE and DATE); "" before any failure.  Valid on
   this thread until its next failing call; a call that succeeds leaves it. */
TSURPHU_API const char* tsurphu_last_error(void);

/* A fixed description of a code ("the date is outside the calendar's
   range"), for any int. */
TSURPHU_API const char* tsurphu_strerror(int code);

#ifdef __cplusplus
}
#endif

#endif /* TSURPHU_TSURPHU_H */

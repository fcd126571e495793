// SPDX-License-Identifier: MIT
/* capi-days: prints what the C interface gives, for capi.py to check against
   the C++ library's answers (the commands' JSON):

     capi-days day TRADITION YYYY-MM-DD...   one line per day (fields below)
     capi-days western TRADITION Y M D KIND  the days of a lunar date
     capi-days losar TRADITION YEAR          the New Year day
     capi-days months TRADITION YEAR         one line per month
     capi-days walk TRADITION FROM TO        one line per day of the span
     capi-days observances TRADITION YYYY-MM-DD...
                                             one line per observance of each day
     capi-days checks                        the checks that need no reference

   A day line: "day" and the fields of tsurphu_day in their order, separated
   by tabs, the omitted days joined by ",".  An observance line: "observance",
   the date, kind, id, English and Tibetan name, lunar day, omitted, new
   year, through.  A failure prints "error CODE
   MESSAGE" and exits 3.  Built with -std=c99 -pedantic against the installed
   header. */
#include <tsurphu/tsurphu.h>

#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Exactly "phugpa" selects Phugpa. Other text gives Tsurphu without an error, so a misspelt name
// answers for Tsurphu.
static int tradition_of(const char* name) {
    return strcmp(name, "phugpa") == 0 ? TSURPHU_TRADITION_PHUGPA : TSURPHU_TRADITION_TSURPHU;
}

// The order of the fields is what the reader of the output relies on. The line is written in three
// pieces because the omitted days are a list of varying length. With no omitted day that field is
// empty but keeps its tabs, so the later columns do not shift.
static void print_day(const tsurphu_day* d) {
    int i;
    printf("day\t%d\t%04d-%02d-%02d\t%d\t%d\t%d\t%s\t%d\t%d\t%d\t%d\t%s\t%d\t%d\t", d->tradition,
           d->western_year, d->western_month, d->western_day, d->weekday, d->julian_day,
           d->tibetan_year, d->year_name, d->rabjung, d->rabjung_year, d->month, d->month_kind,
           d->month_name, d->lunar_day, d->day_kind);
    // The comma goes before each number but the first: days 3 and 4 print as "3,4".
    for (i = 0; i < d->omitted_count; ++i) printf("%s%d", i ? "," : "", d->omitted[i]);
    printf("\t%d\t%s\t%s\t%s\t%s\t%s\t%s\t%d\t%s\t%s\t%s\t%s\t%s\n", d->losar, d->mansion,
           d->yoga, d->karana, d->element_pair, d->day_animal, d->trigram, d->nine_number,
           d->solar_element, d->solar_animal, d->chinese_mansion, d->notes, d->festival);
}

// Must follow the failing call directly, since the message is the thread's last error. The 3 is
// returned so that main can pass it on as the exit status.
static int failed(int code) {
    printf("error %d %s\n", code, tsurphu_last_error());
    return 3;
}

// Checks the form, not the calendar: 2026-02-30 is read without complaint, and the library call
// that gets it reports the date error. The hyphens are matched as separators, so the month of
// 2026-02-18 is 2 and not -2, and %d reads "08" as decimal 8.
static int parse_date(const char* text, int32_t* y, int32_t* m, int32_t* d) {
    return sscanf(text, "%d-%d-%d", y, m, d) == 3;
}

static int print_visit(const tsurphu_day* day, void* user) {
    (void)user;
    // The 0 returned after this lets the walk go on; a value other than 0 stops it, as
    // count_and_stop shows.
    print_day(day);
    return 0;
}

/* --- checks that need no reference ------------------------------------------------ */

static int problems = 0;

// A failed check is counted and the run goes on, so one run reports every failure it meets. The
// counter has no lock: call this from the main thread, not from thread_body.
static void expect(int ok, const char* what) {
    if (!ok) {
        fprintf(stderr, "FAIL: %s\n", what);
        ++problems;
    }
}

// The number of the visit at which count_and_stop ends the walk. With 0 the walk runs to its end,
// because the count is already 1 when it is first compared.
static int stop_after = 0;
static int count_and_stop(const tsurphu_day* day, void* user) {
    int* n = (int*)user;
    (void)day;
    // The count goes up before the comparison: with stop_after 10 the tenth visit returns 1 and
    // leaves the count at 10.
    return ++*n == stop_after;
}

/* Each thread asks days and an error of its own, and finds its own message. */
static void* thread_body(void* arg) {
    // The index, 0 to 3, gives each thread its own year and its own error text, so an answer or
    // message that leaked from another thread would not match.
    const int k = *(const int*)arg;
    tsurphu_day d;
    char want[64];
    int i, ok = 1;
    // Many rounds give the threads a chance to overlap. Month 1 + i % 12 and day 1 + i % 28 form a
    // date that exists in any year: i = 27 gives 28 April.
    for (i = 0; i < 300; ++i) {
        // Clearing the struct keeps the last round's answer from passing for this one. The size
        // has to be set afterwards, since the clearing wipes it too.
        memset(&d, 0, sizeof d);
        d.size = sizeof d;
        if (tsurphu_day_of(2000 + k, 1 + i % 12, 1 + i % 28, k % 2, &d) != TSURPHU_OK) ok = 0;
        if (d.western_year != 2000 + k || strlen(d.year_name) == 0) ok = 0;
        // The years 1800 to 1803 lie before the range, so this call must fail and leave a message
        // naming this thread's year. Just the start of the message is compared; the rest of its
        // wording is free.
        if (tsurphu_new_year(1800 + k, 0, &d) != TSURPHU_ERROR_RANGE) ok = 0;
        sprintf(want, "year %d is outside", 1800 + k);
        if (strncmp(tsurphu_last_error(), want, strlen(want)) != 0) ok = 0;
    }
    // Success gives back the thread's own argument, which the joining loop compares with the
    // address it passed in.
    return ok ? arg : NULL;
}

static int checks(void) {
    tsurphu_day d, days[TSURPHU_CIVIL_DAYS_MAX];
    tsurphu_month months[TSURPHU_MONTHS_MAX];
    tsurphu_range r = {.size = sizeof r}; /* as the header shows */
    size_t count = 99;
    int n = 0, i;
    pthread_t threads[4];
    int ids[4];
    /* A struct of a later version: room past this header's fields stays as it was. */
    struct {
        tsurphu_day day;
        unsigned char later[16];
    } bigger;

    // A recognisable pattern instead of zeros: if the refused call wrote to tibetan_year, its four
    // bytes would no longer read 0xA5A5A5A5.
    memset(&d, 0xA5, sizeof d);
    d.size = offsetof(tsurphu_day, festival) + sizeof d.festival - 1; /* short of the first version */
    expect(tsurphu_day_of(2026, 2, 18, 0, &d) == TSURPHU_ERROR_ARGUMENT, "a short struct is refused");
    expect(d.tibetan_year == (int32_t)0xA5A5A5A5, "a refused struct is left as it was");
    expect(tsurphu_day_of(2026, 2, 18, 0, NULL) == TSURPHU_ERROR_ARGUMENT, "a null struct is refused");
    // The full size from here on, so that the next refusals come from the tradition and the date
    // and not from the struct.
    d.size = sizeof d;
    expect(tsurphu_day_of(2026, 2, 18, 7, &d) == TSURPHU_ERROR_ARGUMENT, "an unknown tradition is refused");
    expect(tsurphu_day_of(2026, 2, 30, 0, &d) == TSURPHU_ERROR_DATE, "30 Feb is a date error");
    expect(tsurphu_day_of(2026, 2, 18, 0, &d) == TSURPHU_OK, "a day in range");
    expect(strcmp(d.year_name, "Fire-male-Horse") == 0 && d.losar == 1 && d.size == sizeof d,
           "Losar 2026 with its size");

    // The bytes after the day struct get their own pattern; the first and the last of them are
    // looked at after the call.
    memset(&bigger, 0x5A, sizeof bigger);
    bigger.day.size = sizeof bigger.day;
    expect(tsurphu_day_of(2026, 2, 18, 0, &bigger.day) == TSURPHU_OK &&
               bigger.later[0] == 0x5A && bigger.later[15] == 0x5A,
           "nothing is written past the caller's size");

    expect(tsurphu_civil_days_of(2026, 5, 10, 0, 0, NULL, 0, &count) == TSURPHU_ERROR_SPACE &&
               count >= 1,
           "capacity 0 asks the count");
    // Each element carries its own size, so the whole array is prepared before a call, not just
    // its first element.
    for (i = 0; i < TSURPHU_CIVIL_DAYS_MAX; ++i) days[i].size = sizeof days[i];
    expect(tsurphu_civil_days_of(2026, 5, 31, 0, 0, days, 4, &count) == TSURPHU_ERROR_DATE,
           "lunar day 31 is a date error");
    // The 9 stands in the place of the month kind, which comes before the tradition in the
    // argument list.
    expect(tsurphu_civil_days_of(2026, 5, 10, 9, 0, days, 4, &count) == TSURPHU_ERROR_ARGUMENT,
           "an unknown month kind is refused");
    for (i = 0; i < TSURPHU_MONTHS_MAX; ++i) months[i].size = sizeof months[i];
    expect(tsurphu_months_of(2026, 0, months, 2, &count) == TSURPHU_ERROR_SPACE && count >= 12,
           "too small an array of months");
    // Civil days reach into September 10000, yet the months of the Tibetan year 10000 are refused.
    expect(tsurphu_months_of(10000, 0, months, 13, &count) == TSURPHU_ERROR_RANGE,
           "months of 10000 are out of range");

    expect(tsurphu_for_each_day(2026, 1, 1, 2026, 12, 31, 0, NULL, NULL) == TSURPHU_ERROR_ARGUMENT,
           "a walk without a callback is refused");
    stop_after = 10;
    expect(tsurphu_for_each_day(2026, 1, 1, 2026, 12, 31, 0, count_and_stop, &n) ==
                   TSURPHU_ERROR_STOPPED && n == 10,
           "a callback stops the walk");
    // The callback adds to what it finds, so the count is reset between walks.
    n = 0;
    stop_after = 0;
    expect(tsurphu_for_each_day(2024, 1, 1, 2024, 12, 31, 1, count_and_stop, &n) == TSURPHU_OK &&
               n == 366,
           "a leap year's walk visits 366 days");
    n = 0;
    expect(tsurphu_for_each_day(2024, 1, 2, 2024, 1, 1, 1, count_and_stop, &n) == TSURPHU_OK && n == 0,
           "an empty span calls nothing");
    // The count is still 0 from the empty span. 1 January 1853 lies before the first day, 9
    // February, and the refusal must come before any visit.
    expect(tsurphu_for_each_day(1853, 1, 1, 1853, 12, 31, 0, count_and_stop, &n) ==
                   TSURPHU_ERROR_RANGE && n == 0,
           "a span leaving the range calls nothing");

    expect(tsurphu_range_of(0, &r) == TSURPHU_OK && r.first_year == 1853 && r.first_month == 2 &&
               r.first_day == 9 && r.last_year == 10000 && r.last_month == 9 && r.last_day == 22,
           "the Tsurphu range, 9 Feb 1853 to 22 Sep 10000");
    expect(strcmp(tsurphu_year_name(2026), "Fire-male-Horse") == 0, "the year's name");
    // Names repeat after 60 years, and 2086 is 2026 + 60. The pointers are compared, not the
    // texts, so both years must share one stored string.
    expect(tsurphu_year_name(2026) == tsurphu_year_name(2086), "a name is one static text");
    expect(strcmp(tsurphu_strerror(TSURPHU_ERROR_RANGE), tsurphu_strerror(TSURPHU_ERROR_DATE)) != 0 &&
               strlen(tsurphu_strerror(12345)) > 0,
           "tsurphu_strerror");

    for (i = 0; i < 4; ++i) {
        // Each thread gets the address of its own element; the address of i would show it a value
        // that the loop goes on changing.
        ids[i] = i;
        pthread_create(&threads[i], NULL, thread_body, &ids[i]);
    }
    for (i = 0; i < 4; ++i) {
        void* result = NULL;
        // Joining all four before returning also keeps ids alive for as long as a thread may read
        // it.
        pthread_join(threads[i], &result);
        expect(result == &ids[i], "a thread's days and its own last error");
    }
    if (problems == 0) printf("checks passed\n");
    return problems == 0 ? 0 : 1;
}

// Exit status: 0 for success, 1 for failed checks, 2 for arguments that cannot be used, 3 for a
// failure reported while answering.
int main(int argc, char** argv) {
    tsurphu_day d, days[TSURPHU_CIVIL_DAYS_MAX];
    tsurphu_month months[TSURPHU_MONTHS_MAX];
    int32_t y, m, dd, y2, m2, d2;
    size_t count = 0, i;
    int code, a;

    // Handled before the argument count, because this command takes no tradition.
    if (argc >= 2 && strcmp(argv[1], "checks") == 0) return checks();
    if (argc < 3) {
        fprintf(stderr, "usage: capi-days day|western|losar|months|walk|observances|version TRADITION ...\n");
        return 2;
    }
    const int t = tradition_of(argv[2]);
    memset(&d, 0, sizeof d);
    d.size = sizeof d;
    if (strcmp(argv[1], "day") == 0) {
        for (a = 3; a < argc; ++a) {
            // Dates are answered one by one, so lines printed before a bad date remain in the
            // output.
            if (!parse_date(argv[a], &y, &m, &dd)) return 2;
            if ((code = tsurphu_day_of(y, m, dd, t, &d)) != TSURPHU_OK) return failed(code);
            print_day(&d);
        }
    } else if (strcmp(argv[1], "western") == 0 && argc == 7) {
        for (i = 0; i < TSURPHU_CIVIL_DAYS_MAX; ++i) days[i].size = sizeof days[i];
        code = tsurphu_civil_days_of(atoi(argv[3]), atoi(argv[4]), atoi(argv[5]), atoi(argv[6]), t,
                                     days, TSURPHU_CIVIL_DAYS_MAX, &count);
        if (code != TSURPHU_OK) return failed(code);
        for (i = 0; i < count; ++i) print_day(&days[i]);
    } else if (strcmp(argv[1], "losar") == 0 && argc == 4) {
        if ((code = tsurphu_new_year(atoi(argv[3]), t, &d)) != TSURPHU_OK) return failed(code);
        print_day(&d);
    } else if (strcmp(argv[1], "months") == 0 && argc == 4) {
        for (i = 0; i < TSURPHU_MONTHS_MAX; ++i) months[i].size = sizeof months[i];
        code = tsurphu_months_of(atoi(argv[3]), t, months, TSURPHU_MONTHS_MAX, &count);
        if (code != TSURPHU_OK) return failed(code);
        for (i = 0; i < count; ++i)
            printf("month\t%d\t%d\t%d\t%s\t%04d-%02d-%02d\t%04d-%02d-%02d\n", months[i].year,
                   months[i].month, months[i].kind, months[i].name, months[i].first_year,
                   months[i].first_month, months[i].first_day, months[i].last_year,
                   months[i].last_month, months[i].last_day);
    } else if (strcmp(argv[1], "walk") == 0 && argc == 5) {
        if (!parse_date(argv[3], &y, &m, &dd) || !parse_date(argv[4], &y2, &m2, &d2)) return 2;
        code = tsurphu_for_each_day(y, m, dd, y2, m2, d2, t, print_visit, NULL);
        if (code != TSURPHU_OK) return failed(code);
    } else if (strcmp(argv[1], "observances") == 0) {
        // One array per script; entries with the same index describe the same observance.
        tsurphu_observance en[TSURPHU_OBSERVANCES_MAX], bo[TSURPHU_OBSERVANCES_MAX];
        size_t n_bo = 0;
        for (i = 0; i < TSURPHU_OBSERVANCES_MAX; ++i) en[i].size = bo[i].size = sizeof en[i];
        for (a = 3; a < argc; ++a) {
            if (!parse_date(argv[a], &y, &m, &dd)) return 2;
            // The observances are worked out from the filled day, so this call has to come first.
            if ((code = tsurphu_day_of(y, m, dd, t, &d)) != TSURPHU_OK) return failed(code);
            code = tsurphu_day_observances(&d, TSURPHU_SCRIPT_LATIN, en, TSURPHU_OBSERVANCES_MAX,
                                           &count);
            if (code != TSURPHU_OK) return failed(code);
            code = tsurphu_day_observances(&d, TSURPHU_SCRIPT_TIBETAN, bo,
                                           TSURPHU_OBSERVANCES_MAX, &n_bo);
            if (code != TSURPHU_OK) return failed(code);
            // The two lists are printed side by side by index, which needs equal lengths.
            if (n_bo != count) return 3;
            for (i = 0; i < count; ++i)
                printf("observance\t%s\t%d\t%s\t%s\t%s\t%d\t%d\t%d\t%d\n", argv[a], en[i].kind,
                       en[i].id, en[i].name, bo[i].name, en[i].lunar_day, en[i].omitted,
                       en[i].new_year, en[i].through);
        }
    } else if (strcmp(argv[1], "version") == 0) {
        printf("%s\n", tsurphu_version());
    } else {
        return 2;
    }
    return 0;
}

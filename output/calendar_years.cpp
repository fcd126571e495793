// SPDX-License-Identifier: MIT
#include "output/calendar_years.h"

#include <signal.h>

#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "arith/context.h"
#include "arith/diagnostics.h"
#include "arith/figures.h"
#include "output/run_files.h"
#include "output/stale_temporaries.h"
#include "output/text_file.h"

using namespace tsurphu::core;

namespace tsurphu::output {

namespace {

// What a year showed, in order: a month heading, a message, a key wait.
struct Event {
    enum class Kind { heading, message, wait_key };
    Kind kind;
    std::string text;
};

// The receiver of a worker's messages: it records them with the year's
// headings.
class Recorder final : public DiagnosticSink {
  public:
    explicit Recorder(std::vector<Event>& events) : events_(events) {}
    void message(std::string_view text) override {
        events_.push_back({Event::Kind::message, std::string(text)});
    }
    void wait_key() override { events_.push_back({Event::Kind::wait_key, {}}); }

  private:
    std::vector<Event>& events_;
};

// One year computed by a worker, waiting for the calling thread.
struct Year {
    bool ready = false;
    TextFile* file = nullptr;  // complete and open when result is ok
    WriteResult result = WriteResult::ok;
    int err = 0;
    std::vector<Event> events;
    RunState state;  // as the year left it
    int highest_figure = 20;
};

CalendarYearsResult single_thread(RunState& s, int32_t from, int32_t to, const std::string& dir,
                                  const CalendarYearHooks& hooks) {
    for (int32_t y = from; y <= to; ++y) {
        if (hooks.before_year) hooks.before_year(y);
        errno = 0;
        const WriteResult r = write_calendar_year(s, y, dir, hooks.on_heading);
        if (r != WriteResult::ok) return {r, y, errno};
    }
    return {};
}

// Blocks every signal on the calling thread while it lives, so that the
// threads it starts inherit the mask and signals go to the caller.
class SignalsBlocked {
  public:
    SignalsBlocked() {
        sigset_t all;
        sigfillset(&all);
        ::pthread_sigmask(SIG_BLOCK, &all, &previous_);
    }
    SignalsBlocked(const SignalsBlocked&) = delete;
    SignalsBlocked& operator=(const SignalsBlocked&) = delete;
    ~SignalsBlocked() { ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

  private:
    sigset_t previous_;
};

class ParallelRun {
  public:
    ParallelRun(const RunState& state, int32_t from, int32_t to, const std::string& dir,
                int workers)
        : from_(from),
          to_(to),
          dir_(dir),
          next_(from),
          start_state_(state),
          start_(current_context()) {
        // Two files more than workers: a worker goes on with its next year
        // while the calling thread puts the last one in place.
        const size_t files = static_cast<size_t>(workers) + 2;
        pool_.reserve(files);
        for (size_t i = 0; i < files; ++i) {
            pool_.push_back(std::make_unique<TextFile>());
            free_.push_back(pool_.back().get());
        }
        years_.resize(files);
        const SignalsBlocked blocked;
        for (int i = 0; i < workers; ++i) {
            try {
                threads_.emplace_back([this] { work(); });
            } catch (const std::system_error&) {
                break;  // as many as the system gives; the caller computes if none
            }
        }
    }
    ParallelRun(const ParallelRun&) = delete;
    ParallelRun& operator=(const ParallelRun&) = delete;
    ~ParallelRun() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        work_cv_.notify_all();
        for (std::thread& t : threads_) t.join();
        // The files of years computed but not reached go without a trace.
        for (auto& f : pool_) f->discard();
    }

    bool started() const { return !threads_.empty(); }

    CalendarYearsResult run(RunState& s, const CalendarYearHooks& hooks) {
        CalendarYearsResult out;
        DiagnosticSink* const sink = start_.sink;
        int highest = start_.highest_figure;
        RunState before = start_state_;  // as the year before left it
        RunState last = start_state_;
        for (int32_t y = from_; y <= to_; ++y) {
            Year year = take(y);
            if (hooks.before_year) hooks.before_year(y);
            for (const Event& e : year.events) {
                switch (e.kind) {
                    case Event::Kind::heading:
                        if (hooks.on_heading) hooks.on_heading(e.text);
                        break;
                    case Event::Kind::message:
                        if (sink != nullptr) sink->message(e.text);
                        break;
                    case Event::Kind::wait_key:
                        if (sink != nullptr) sink->wait_key();
                        break;
                }
            }
            if (year.highest_figure < highest) highest = year.highest_figure;
            if (year.result == WriteResult::ok) {
                errno = 0;
                if (!year.file->commit()) out = {WriteResult::write_failed, y, errno};
            } else {
                out = {year.result, y, year.err};
            }
            give_back(year.file);
            if (year.result == WriteResult::open_failed) {
                // Nothing of the year was computed: the state of the year
                // before, turned to month 1 of this one.
                year.state = before;
                begin_calendar_year(year.state, y);
            }
            before = last = year.state;
            if (out.result != WriteResult::ok) break;
        }
        exchange_context({highest, sink});
        s = last;
        return out;
    }

  private:
    Year& slot(int32_t y) { return years_[static_cast<size_t>(y - from_) % years_.size()]; }

    // The year y once a worker has computed it.
    Year take(int32_t y) {
        std::unique_lock lock(mutex_);
        Year& s = slot(y);
        done_cv_.wait(lock, [&] { return s.ready; });
        Year year = std::move(s);
        s = Year{};
        return year;
    }

    void give_back(TextFile* file) {
        {
            const std::lock_guard lock(mutex_);
            free_.push_back(file);
        }
        work_cv_.notify_one();
    }

    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            // At most as many years ahead of the calling thread as there
            // are files, so each year's slot is its own.
            work_cv_.wait(lock, [&] { return stop_ || next_ > to_ || !free_.empty(); });
            if (stop_ || next_ > to_) return;
            const int32_t y = next_++;
            TextFile* const file = free_.back();
            free_.pop_back();
            lock.unlock();
            Year year = compute(y, file);
            lock.lock();
            slot(y) = std::move(year);
            done_cv_.notify_all();
        }
    }

    Year compute(int32_t y, TextFile* file) {
        Year year;
        year.file = file;
        Recorder recorder(year.events);
        calendar_out_file = file;
        const CalcContext outer = exchange_context({start_.highest_figure, &recorder});
        year.state = start_state_;
        errno = 0;
        year.result = write_calendar_year_text(year.state, y, dir_, [&](std::string_view h) {
            year.events.push_back({Event::Kind::heading, std::string(h)});
        });
        year.err = errno;
        // The file's bytes go to the system here, on the worker; the
        // calling thread only puts it in place.  A device or FIFO in the
        // file's place is written only in its turn.
        if (year.result == WriteResult::ok && !file->writes_in_place() && !file->flush()) {
            year.result = WriteResult::write_failed;
            year.err = errno;
            file->discard();
        }
        year.highest_figure = highest_figure;
        exchange_context(outer);
        calendar_out_file = nullptr;
        year.ready = true;
        return year;
    }

    const int32_t from_, to_;
    const std::string dir_;
    std::mutex mutex_;
    std::condition_variable work_cv_;  // a file came free, or the run stops
    std::condition_variable done_cv_;  // a year is computed
    int32_t next_;                     // the next year a worker takes
    bool stop_ = false;
    std::vector<std::unique_ptr<TextFile>> pool_;
    std::vector<TextFile*> free_;  // files no year holds
    std::vector<Year> years_;      // years computed, by year modulo their number
    const RunState start_state_;   // the caller's state at the start
    const CalcContext start_;      // the caller's context at the start
    std::vector<std::thread> threads_;
};

}  // namespace

CalendarYearsResult write_calendar_years(RunState& s, int32_t from, int32_t to,
                                         const std::string& dir, const CalendarYearHooks& hooks,
                                         int workers) {
    remove_stale_temporaries(dir, is_calendar_file_name);
    if (workers <= 1 || to <= from) return single_thread(s, from, to, dir, hooks);
    ParallelRun run(s, from, to, dir, workers);
    if (!run.started()) return single_thread(s, from, to, dir, hooks);
    return run.run(s, hooks);
}

}  // namespace tsurphu::output

#include "curves/split_rows.h"

#include <atomic>
#include <cfenv>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "state/fpu.h"

namespace telvor::split_rows_detail {
namespace {

constexpr int kErrorFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// A waiting thread spins this long before it sleeps: a redraw that follows soon, as while a
// point is dragged, then needs no wake-up through the kernel.
constexpr std::chrono::microseconds kSpinTime{100};

// The helper thread and the one task it runs at a time. The task and its outcome pass between
// the threads through `state_`: each side writes them before it changes the state and reads them
// after it has seen the change. The upper half goes to whichever thread claims it first: on a
// busy machine, where the helper gets no core in time, the caller takes it back and runs both
// halves itself rather than wait.
class Helper {
  public:
    Helper() : thread_([this] { serve(); }) {}
    ~Helper() {
        publish(kStop);
        thread_.join();
    }

    // Runs work on the lower rows here and on the upper rows on the helper, or here as well when
    // the helper has not begun them by the time the lower ones are done.
    void run(int rows, Task task, const void* work) {
        const std::lock_guard<std::mutex> oneCallerAtATime(inUse_);
        const int middle = rows / 2;
        task_ = task;
        work_ = work;
        first_ = middle;
        end_ = rows;
        publish(kPosted);

        std::exception_ptr lowerError;
        std::exception_ptr upperError;
        try {
            task(work, 0, middle);
        } catch (...) {
            lowerError = std::current_exception();
        }
        int posted = kPosted;
        if (state_.compare_exchange_strong(posted, kIdle, std::memory_order_acq_rel)) {
            try {
                task(work, middle, rows);
            } catch (...) {
                upperError = std::current_exception();
            }
        } else {
            awaitState(kDone, kDone);
            upperError = std::move(upperError_);
            upperError_ = nullptr;
            state_.store(kIdle, std::memory_order_relaxed);
            if (flags_ != 0) {
                std::feraiseexcept(flags_);
            }
        }
        if (lowerError) {
            std::rethrow_exception(lowerError);
        }
        if (upperError) {
            std::rethrow_exception(upperError);
        }
    }

  private:
    // kIdle -> kPosted by the caller; then kPosted -> kRunning -> kDone by the helper, or
    // kPosted -> kIdle by the caller taking the task back; kDone -> kIdle by the caller.
    enum State { kIdle, kPosted, kRunning, kDone, kStop };

    void serve() {
        InitFpu();
        for (;;) {
            if (awaitState(kPosted, kStop) == kStop) {
                return;
            }
            int posted = kPosted;
            if (!state_.compare_exchange_strong(posted, kRunning, std::memory_order_acq_rel)) {
                continue;  // taken back
            }
            std::feclearexcept(kErrorFlags);
            try {
                task_(work_, first_, end_);
            } catch (...) {
                upperError_ = std::current_exception();
            }
            flags_ = std::fetestexcept(kErrorFlags);
            publish(kDone);
        }
    }

    void publish(State state) {
        state_.store(state, std::memory_order_release);
        // Taking the lock once orders this change before the waiter's next look under the lock,
        // so the notification cannot fall between its look and its sleep.
        { const std::lock_guard<std::mutex> lock(mutex_); }
        changed_.notify_one();
    }

    // Waits until the state is one of the two, spinning for a while and then sleeping.
    State awaitState(State wanted, State alsoWanted) {
        const auto seen = [&] {
            const int state = state_.load(std::memory_order_acquire);
            return state == wanted || state == alsoWanted;
        };
        const auto spinUntil = std::chrono::steady_clock::now() + kSpinTime;
        for (int spins = 1; !seen(); ++spins) {
            __builtin_ia32_pause();
            // A pause lasts tens of cycles; the clock is read now and then.
            if (spins % 64 == 0 && std::chrono::steady_clock::now() > spinUntil) {
                std::unique_lock<std::mutex> lock(mutex_);
                changed_.wait(lock, seen);
                break;
            }
        }
        return static_cast<State>(state_.load(std::memory_order_acquire));
    }

    std::mutex inUse_;
    std::atomic<int> state_{kIdle};
    std::mutex mutex_;
    std::condition_variable changed_;
    Task task_ = nullptr;
    const void* work_ = nullptr;
    int first_ = 0;
    int end_ = 0;
    int flags_ = 0;
    std::exception_ptr upperError_;
    std::thread thread_;  // last: it starts serving once everything above exists
};

}  // namespace

void Run(int rows, Task task, const void* work) {
    static Helper helper;
    helper.run(rows, task, work);
}

}  // namespace telvor::split_rows_detail

#include "parallel/split_rows.h"

#include <array>
#include <atomic>
#include <cfenv>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>

#include "state/fpu.h"

namespace telvor::split_rows_detail {
namespace {

constexpr int kErrorFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// Small enough that the thread that finishes first waits at most one short block for the other,
// large enough that claiming a block costs next to nothing beside its rows.
constexpr int kMaxBlocks = 8;

// A waiting thread spins this long before it sleeps: a redraw that follows soon, as while a
// point is dragged, then needs no wake-up through the kernel.
constexpr std::chrono::microseconds kSpinTime{100};

// The blocks not yet claimed, front..back-1, in one word, so that a claim alone says whether it
// won a block. The caller claims from the front and the helper from the back: the rows of the
// caller's blocks then stay much the same from one run to the next, and so does what each
// thread's cache holds of them.
struct Ticket {
    static constexpr int kBackShift = 16;
    static constexpr std::uint32_t kFrontMask = 0xFFFF;

    static std::uint32_t of(int front, int back) {
        return std::uint32_t(back) << kBackShift | std::uint32_t(front);
    }
    static int front(std::uint32_t ticket) { return static_cast<int>(ticket & kFrontMask); }
    static int back(std::uint32_t ticket) { return static_cast<int>(ticket >> kBackShift); }
};

// Waiting for a counter to change: a spin first, then a sleep that the other thread ends.
class Signal {
  public:
    template <class Ready>
    void await(Ready ready) {
        const auto spinUntil = std::chrono::steady_clock::now() + kSpinTime;
        for (int spins = 1; !ready(); ++spins) {
            __builtin_ia32_pause();
            // A pause lasts tens of cycles; the clock is read now and then.
            if (spins % 64 == 0 && std::chrono::steady_clock::now() > spinUntil) {
                std::unique_lock<std::mutex> lock(mutex_);
                changed_.wait(lock, ready);
                return;
            }
        }
    }

    // Called after the change: taking the lock once orders it before the waiter's next look
    // under the lock, so the notification cannot fall between that look and its sleep.
    void notify() {
        { const std::lock_guard<std::mutex> lock(mutex_); }
        changed_.notify_one();
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
};

// The helper thread and the run it shares. The rows are cut into blocks, and both threads claim
// blocks from one ticket, from its two ends, until none is left, so that neither waits long for
// the other: on a busy machine, where the helper gets no core in time, the caller simply runs
// every block itself.
//
// The run's fields are written by the caller before it hands out the first ticket, and read by
// the helper only after it has claimed a block of that run; the caller returns once every block
// is finished, so they stay valid and unchanged for as long as any block runs.
class Helper {
  public:
    Helper() : thread_([this] { serve(); }) {}
    ~Helper() {
        stop_.store(true, std::memory_order_release);
        posted_.fetch_add(1, std::memory_order_release);
        wake_.notify();
        thread_.join();
    }

    void run(int rows, Task task, const void* work) {
        const std::lock_guard<std::mutex> oneCallerAtATime(inUse_);
        if (rows <= 0) {
            return;
        }
        task_ = task;
        work_ = work;
        rows_ = rows;
        blockRows_ = (rows + kMaxBlocks - 1) / kMaxBlocks;
        const int blocks = (rows + blockRows_ - 1) / blockRows_;
        errors_.fill(nullptr);
        helperFlags_ = 0;
        finished_.store(0, std::memory_order_relaxed);
        ticket_.store(Ticket::of(0, blocks), std::memory_order_release);
        posted_.fetch_add(1, std::memory_order_release);
        wake_.notify();

        claimBlocks(false);
        done_.await([&] { return finished_.load(std::memory_order_acquire) == blocks; });
        if (helperFlags_ != 0) {
            std::feraiseexcept(helperFlags_);
        }
        for (int block = 0; block < blocks; ++block) {
            if (errors_[block]) {
                std::rethrow_exception(errors_[block]);
            }
        }
    }

  private:
    void serve() {
        InitFpu();
        std::uint32_t seen = 0;
        for (;;) {
            wake_.await([&] { return posted_.load(std::memory_order_acquire) != seen; });
            seen = posted_.load(std::memory_order_acquire);
            if (stop_.load(std::memory_order_acquire)) {
                return;
            }
            claimBlocks(true);
        }
    }

    // The next block for this thread, or -1 when none is left.
    int claim(bool onHelper) {
        std::uint32_t ticket = ticket_.load(std::memory_order_acquire);
        for (;;) {
            const int front = Ticket::front(ticket);
            const int back = Ticket::back(ticket);
            if (front >= back) {
                return -1;
            }
            const std::uint32_t rest =
                onHelper ? Ticket::of(front, back - 1) : Ticket::of(front + 1, back);
            if (ticket_.compare_exchange_weak(ticket, rest, std::memory_order_acq_rel)) {
                return onHelper ? back - 1 : front;
            }
        }
    }

    // Runs blocks until the ticket has none left. On the helper each block starts with clear
    // error flags, and the flags it raised are kept for the caller.
    void claimBlocks(bool onHelper) {
        for (;;) {
            const int block = claim(onHelper);
            if (block < 0) {
                return;
            }
            if (onHelper) {
                std::feclearexcept(kErrorFlags);
            }
            const int first = block * blockRows_;
            const int end = first + blockRows_ < rows_ ? first + blockRows_ : rows_;
            try {
                task_(work_, first, end);
            } catch (...) {
                errors_[block] = std::current_exception();
            }
            if (onHelper) {
                helperFlags_ |= std::fetestexcept(kErrorFlags);
            }
            finished_.fetch_add(1, std::memory_order_release);
            if (onHelper) {
                done_.notify();
            }
        }
    }

    std::mutex inUse_;
    // The run: written by the caller before its first ticket.
    Task task_ = nullptr;
    const void* work_ = nullptr;
    int rows_ = 0;
    int blockRows_ = 1;
    std::array<std::exception_ptr, kMaxBlocks> errors_;  // each written by the block's thread
    int helperFlags_ = 0;                                // written by the helper during the run
    // Handing out and counting blocks.
    std::atomic<std::uint32_t> ticket_{0};
    std::atomic<int> finished_{0};
    Signal done_;
    // Waking the helper.
    std::atomic<std::uint32_t> posted_{0};
    std::atomic<bool> stop_{false};
    Signal wake_;
    std::thread thread_;  // last: it starts serving once everything above exists
};

}  // namespace

void Run(int rows, Task task, const void* work) {
    static Helper helper;
    helper.run(rows, task, work);
}

}  // namespace telvor::split_rows_detail

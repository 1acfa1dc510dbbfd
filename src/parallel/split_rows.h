#pragma once

#include <type_traits>

namespace telvor {

namespace split_rows_detail {
using Task = void (*)(const void* work, int first, int end);
void Run(int rows, Task task, const void* work);
}  // namespace split_rows_detail

// Runs work(first, end) over the rows 0..rows-1 on two threads at the same time: the rows are cut
// into at most 8 blocks of consecutive rows, which the calling thread claims from the first on
// and a helper thread from the last on, until none is left. Calls over the same rows thus give
// each thread much the same rows. The helper is started once and then waits for the next call.
// Each block may read what all read and write only its own rows.
//
// Both threads compute in the start-up floating-point mode. The error flags that the helper's
// blocks raised are raised on the calling thread as well, so that afterwards the flags are those
// of the whole run, whatever thread ran a block. An exception from a block is rethrown once all
// are done, the lowest block's first.
template <class Work>
void SplitRows(int rows, Work&& work) {
    split_rows_detail::Run(
        rows,
        [](const void* w, int first, int end) {
            (*static_cast<const std::remove_reference_t<Work>*>(w))(first, end);
        },
        &work);
}

}  // namespace telvor

#pragma once

#include <type_traits>

namespace telvor {

namespace split_rows_detail {
using Task = void (*)(const void* work, int first, int end);
void Run(int rows, Task task, const void* work);
}  // namespace split_rows_detail

// Runs work(first, end) for the rows 0..rows-1 in two halves at the same time: the lower half
// on the calling thread, the upper half on a helper thread that is started once and then waits
// for the next call. Each half may read what both read and write only its own rows.
//
// Both threads compute in the start-up floating-point mode. The error flags that the helper's
// half raised are raised on the calling thread as well, so that afterwards the flags are those
// of the whole run, whatever half raised them. An exception from a half is rethrown once both
// are done, the lower half's first.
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

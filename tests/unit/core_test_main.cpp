#include <gtest/gtest.h>

#include "state/fpu.h"

// The tests of the core alone, without Qt, as the ThreadSanitizer run builds them.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    telvor::InitFpu();
    return RUN_ALL_TESTS();
}

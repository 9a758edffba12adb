// IntToText, the decimal text of a signed integer the frames write, over the
// whole 32-bit range.
#include <gtest/gtest.h>

#include <utility>

#include "display/IntToText.h"

namespace {

TEST(IntToText, WritesEverySignedIntegerInDecimal) {
    const std::pair<int, const char*> rows[] = {{0, "0"},
                                                {7, "7"},
                                                {-7, "-7"},
                                                {1001, "1001"},
                                                {2147483647, "2147483647"},
                                                {-2147483647 - 1, "-2147483648"}};
    for (const auto& [value, text] : rows)
        EXPECT_EQ(IntToText(value), text) << value;
}

}  // namespace

// The settlement's number writing: the general float format and the 7-digit plain decimal.
#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

#include "game/finishing/NumberText.h"

namespace {

using Kilnvale::NumberText;

// Covers up to seven significant digits with trailing zeros dropped, and both switches to an
// exponent: 9999999 is still plain while 1e7 is not, and 0.0001 is plain while 0.00001 is not.
// Negative zero loses its sign.
TEST(NumberTextTest, GeneralFormat) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {1.2f, "1.2"},
        {3.5f, "3.5"},
        {5.0f, "5"},
        {12.5f, "12.5"},
        {0.1f, "0.1"},
        {-2.5f, "-2.5"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {9999999.0f, "9999999"},
        {1e7f, "1E+07"},
        {12345678.0f, "1.234568E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {-1.5e-5f, "-1.5E-05"},
        {123.4567f, "123.4567"},
        {1.0f / 3.0f, "0.3333333"},
        {FLT_MAX, "3.402823E+38"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText::General(c.value), c.text) << c.value;
}

TEST(NumberTextTest, PlainDecimalRoundsToSevenDigitsAndNeverUsesAnExponent) {
    struct Case {
        float value;
        const char* text;
    };
    // Digits past the seventh are rounded away and filled with zeros: 16777216 keeps 1677721,
    // rounds up on the 6 and becomes 16777220.
    const Case cases[] = {
        {3.5f - 1.2f, "2.3"},    {0.3f - 0.1f, "0.2"},        {10.0f - 12.5f, "-2.5"}, {5.0f - 5.0f, "0"},
        {1e10f, "10000000000"},  {123456789.0f, "123456800"}, {1.5e-5f, "0.000015"},   {2.0f / 3.0f, "0.6666667"},
        {1234567.0f, "1234567"}, {16777216.0f, "16777220"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText::Plain(c.value), c.text) << c.value;
}

TEST(NumberTextTest, TiesAtTheSeventhDigitGoToEven) {
    // Exactly representable halves: 1234567.5 -> 1234568, 1234568.5 -> 1234568.
    EXPECT_EQ(NumberText::Plain(1234567.5f), "1234568");
    // This is the case that tells the rules apart: rounding halves up would give 1234569, while
    // 1234567.5 gives 1234568 either way.
    EXPECT_EQ(NumberText::Plain(1234568.5f), "1234568");
    EXPECT_EQ(NumberText::General(1234568.5f), "1234568");
}

// The content check holds each band's shown revenue against the one a player works out from the
// shown cost and price.
TEST(NumberTextTest, ShownRevenueAgainstTheWrittenOne) {
    struct Case {
        float cost, price;
        const char* shown;
        const char* written;
    };
    // In the first row 0.9f - 1.2f is about -0.30000007, which seven digits write as -0.3000001.
    // In the second, 0.8f - 1.2f is about -0.40000004, and the error falls below the seventh
    // digit.
    const Case cases[] = {
        {1.2f, 0.9f, "-0.3000001", "-0.3"},  // single precision shows through
        {1.2f, 0.8f, "-0.4", "-0.4"},       {1.2f, 3.5f, "2.3", "2.3"}, {5.0f, 5.0f, "0", "0"},
        {2.5f, 22.8f, "20.3", "20.3"},      {0.1f, 0.3f, "0.2", "0.2"}, {12.5f, 10.0f, "-2.5", "-2.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText::Revenue(c.cost, c.price), c.shown) << c.cost << " " << c.price;
        EXPECT_EQ(NumberText::WrittenRevenue(c.cost, c.price), c.written) << c.cost << " " << c.price;
    }
}

// Infinities and NaN come out as words, with the sign kept for negative infinity, so a caller gets
// readable text for them too.
TEST(NumberTextTest, NonFiniteValuesStillWriteSomething) {
    EXPECT_EQ(NumberText::General(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(NumberText::Plain(-std::numeric_limits<float>::infinity()), "-Infinity");
    EXPECT_EQ(NumberText::Plain(std::numeric_limits<float>::quiet_NaN()), "NaN");
}

}  // namespace

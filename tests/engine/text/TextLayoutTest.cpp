#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        font_ = FontFace::Load(FontFace::ResolvePath(""), error).release();
        if (!font_) why_ = error;
    }
    static void TearDownTestSuite() {
        delete font_;
        font_ = nullptr;
    }
    void SetUp() override {
        if (!font_) GTEST_SKIP() << why_;
    }
    TextLayoutResult Layout(const std::string& text, float width, float height = 200.0f,
                            engine::TextAlign align = engine::TextAlign::UpperLeft, bool wrap = true,
                            float spacing = 1.0f) {
        return LayoutText(*font_, DecodeUtf8(text), TextStyle{kSize, align, spacing, wrap}, width, height);
    }
    // The text of each line, as UTF-32 ranges of the input.
    std::vector<std::u32string> Lines(const std::string& text, const TextLayoutResult& r) {
        const std::u32string all = DecodeUtf8(text);
        std::vector<std::u32string> out;
        for (const auto& line : r.lines) out.push_back(all.substr(line.begin, line.end - line.begin));
        return out;
    }
    float Width(const std::string& text) { return Layout(text, 0.0f).lines.at(0).width; }

    static constexpr float kSize = 20.0f;
    static FontFace* font_;
    static std::string why_;
};
FontFace* TextLayoutTest::font_ = nullptr;
std::string TextLayoutTest::why_;

TEST_F(TextLayoutTest, ChineseBreaksBetweenAnyTwoCharacters) {
    const float em = Width("拉");
    ASSERT_GT(em, kSize * 0.8f);
    const auto r = Layout("拉坯修坯施釉", em * 2.5f);
    EXPECT_EQ(Lines("拉坯修坯施釉", r), (std::vector<std::u32string>{U"拉坯", U"修坯", U"施釉"}));
}

TEST_F(TextLayoutTest, LatinBreaksAtSpacesAndSplitsOnlyOverlongWords) {
    const float fits = Width("clay wheel") + 1.0f;
    EXPECT_EQ(Lines("clay wheel kiln", Layout("clay wheel kiln", fits)),
              (std::vector<std::u32string>{U"clay wheel ", U"kiln"}));
    // A word wider than the line has to be cut somewhere; it is cut where it overflows.
    const float narrow = Width("mm") + 0.5f;
    EXPECT_EQ(Lines("mmmmm mm", Layout("mmmmm mm", narrow)), (std::vector<std::u32string>{U"mm", U"mm", U"m ", U"mm"}));
}

TEST_F(TextLayoutTest, ClosingPunctuationNeverStartsALine) {
    const float em = Width("拉");
    // Two characters and the full stop do not fit; the stop takes the character before it along.
    const auto r = Layout("拉坯。", em * 2.2f);
    EXPECT_EQ(Lines("拉坯。", r), (std::vector<std::u32string>{U"拉", U"坯。"}));
}

TEST_F(TextLayoutTest, NewlinesBreakEvenWithoutWrapping) {
    const auto r = Layout("first line that is long\nsecond", 30.0f, 200.0f, engine::TextAlign::UpperLeft, false);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_GT(r.lines[0].width, 30.0f);
    EXPECT_EQ(Lines("first line that is long\nsecond", r)[1], U"second");
}

TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInsideTheBox) {
    const float ascent = static_cast<float>(font_->Ascent()) * font_->ScaleForSize(kSize);
    const float descent = static_cast<float>(font_->Descent()) * font_->ScaleForSize(kSize);
    const float boxW = 300.0f, boxH = 100.0f;
    struct Case {
        engine::TextAlign align;
        float lineLeft;  // expected left edge of the line
        float baseline;
    };
    const float w = Width("Kiln 窑");
    const Case cases[] = {
        {engine::TextAlign::UpperLeft, 0.0f, boxH - ascent},
        {engine::TextAlign::MiddleCenter, (boxW - w) * 0.5f, (boxH + ascent - descent) * 0.5f - ascent},
        {engine::TextAlign::LowerRight, boxW - w, -descent},
    };
    for (const Case& c : cases) {
        const auto r = Layout("Kiln 窑", boxW, boxH, c.align);
        ASSERT_EQ(r.lines.size(), 1u);
        ASSERT_FALSE(r.glyphs.empty());
        EXPECT_NEAR(r.glyphs.front().x, c.lineLeft, 1.5f) << static_cast<int>(c.align);
        EXPECT_NEAR(r.glyphs.front().baseline, c.baseline, 0.01f) << static_cast<int>(c.align);
    }
}

TEST_F(TextLayoutTest, LineSpacingScalesTheDistanceBetweenBaselines) {
    const auto single = Layout("a\nb", 200.0f, 200.0f, engine::TextAlign::UpperLeft, true, 1.0f);
    const auto doubled = Layout("a\nb", 200.0f, 200.0f, engine::TextAlign::UpperLeft, true, 2.0f);
    ASSERT_EQ(single.glyphs.size(), 2u);
    ASSERT_EQ(doubled.glyphs.size(), 2u);
    const float step1 = single.glyphs[0].baseline - single.glyphs[1].baseline;
    const float step2 = doubled.glyphs[0].baseline - doubled.glyphs[1].baseline;
    EXPECT_GT(step1, kSize);
    EXPECT_FLOAT_EQ(step2, step1 * 2.0f);
}

TEST_F(TextLayoutTest, MeasuresWhatATextNeedsTheWayItIsLaidOut) {
    auto needs = [&](const std::string& text, float width, float height, bool wrap = true) {
        return MeasureText(*font_, DecodeUtf8(text), TextStyle{kSize, TextAlign::MiddleCenter, 1.0f, wrap}, width,
                           height);
    };
    const float word = Width("Kilnvale");
    const float lineHeight = Layout("A", 100.0f).lineHeight;
    const float oneLine = Layout("A", 100.0f).blockHeight;
    // Wrapped into two lines: as wide as the wider line, two lines tall.
    const TextNeeds two = needs("Kilnvale Kilnvale", word * 1.5f, 200.0f);
    EXPECT_NEAR(two.width, word, 0.01f);
    EXPECT_NEAR(two.height, oneLine + lineHeight, 0.01f);
    EXPECT_TRUE(two.Fits(word * 1.5f, oneLine + lineHeight));
    EXPECT_FALSE(two.Fits(word * 1.5f, oneLine)) << "the second line falls below a one-line box";
    // A word longer than its box is split to keep inside it; it still needs its whole width.
    const TextNeeds split = needs("Kilnvale", word * 0.6f, 200.0f);
    EXPECT_NEAR(split.width, word, 0.01f);
    EXPECT_FALSE(split.Fits(word * 0.6f, 200.0f));
    // Chinese may break between any two characters, so a long line only grows taller.
    const TextNeeds chinese = needs("窑谷窑谷窑谷", kSize * 2.5f, 200.0f);
    EXPECT_LE(chinese.width, kSize * 2.5f);
    EXPECT_NEAR(chinese.height, oneLine + 2.0f * lineHeight, 0.01f);
    // Without wrapping a line is as long as it is.
    EXPECT_NEAR(needs("Kilnvale Kilnvale", word, 200.0f, false).width, Width("Kilnvale Kilnvale"), 0.01f);
    EXPECT_EQ(needs("", 10.0f, 10.0f).height, 0.0f);
}

TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    const std::pair<std::string, std::u32string> cases[] = {
        {"Kiln", U"Kiln"},
        {"拉坯", U"拉坯"},
        {"\xF0\x9F\x8F\xBA", U"\U0001F3FA"},  // four bytes
        {"a\xFF"
         "b",
         U"a\uFFFDb"},                            // a byte that never starts a character
        {"\xE6\x8B", U"\uFFFD\uFFFD"},            // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(DecodeUtf8(in), want) << in;
}

}  // namespace
}  // namespace engine

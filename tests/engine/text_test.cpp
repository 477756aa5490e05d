/*
 * Checks rich text parsing, line layout and the placing of glyphs on whole pixels. Text goes
 * through LayOutText, which wraps, shrinks and aligns it in a box, and PixelPens then turns the
 * layout into pen positions on the screen. The helpers reduce a layout to its lines of characters
 * or its width, so that expected values come from measuring the font rather than from fixed
 * numbers.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/canvas/text/rich_text.h"
#include "engine/canvas/text/text_layout.h"
#include "support/app_test.h"

namespace {

using TextLayoutTest = EngineTest;

std::vector<std::u32string> LinesOf(const TextLayout& layout) {
    std::vector<std::u32string> lines;
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
        // A change in pen height starts a new line. Blanks leave no glyph and empty lines leave no
        // trace here, which is why tests about empty lines use lineCount.
        if (i == 0 || layout.glyphs[i].pen.y != layout.glyphs[i - 1].pen.y) lines.emplace_back();
        lines.back() += layout.glyphs[i].character;
    }
    return lines;
}

float WidthOf(std::string_view text) {
    return LayOutText(text, {.fontSize = 30}).size.x;
}

TEST(RichText, TagsNest) {
    const Color red = Color::Hex(0xFF0000);
    const std::vector<TextRun> expected{{"a"},
                                        {"b", false, red},
                                        {"c", true, red},
                                        {"d", true, Color::Hex(0x11AA33)},
                                        {"e", false, red},
                                        {"f", false, Color::Hex(0x010203, 0)}};
    EXPECT_EQ(ParseRichText("a<color=red>b<b>c<color=#1a3>d</color></b>e</color><color=#01020300>f"),
              expected);
}

TEST(RichText, WhatIsNoTagStaysText) {
    for (const char* text : {"List<int>", "1 < 2 > 0", "</b>", "</color>", "<color=#12345>",
                             "<color=#gggggg>", "<color=plaid>", "<color=>", "<color=#>", "<b", "<>"}) {
        EXPECT_EQ(StripRichText(text), text);
    }
    // The first bracket begins no tag and stays text, yet the tag right behind it must still be
    // recognised.
    EXPECT_EQ(StripRichText("<<b>x</b>>"), "<x>");
}

TEST_F(TextLayoutTest, WrapsAtBlanksAndSplitsOnlyAWordThatIsTooWide) {
    const TextBox box{.size = {WidthOf("one two") + 1, 500}, .fontSize = 30, .wrap = true};
    // The blanks at the break vanish instead of indenting the next line. Only "mmmmm", wider than
    // the box by itself, is split inside the word.
    EXPECT_THAT(LinesOf(LayOutText("one two   three\nmmmmm", box)),
                testing::ElementsAre(U"onetwo", U"three", U"mmmm", U"m"));
    // The lines are "a", an empty one, "b" and another empty one after the final break.
    EXPECT_EQ(LayOutText("a\n\nb\n", box).lineCount, 4);
    // Each line takes at least one glyph even at width 0; otherwise the layout would never get on.
    EXPECT_EQ(LayOutText("abc", {.fontSize = 30, .wrap = true}).lineCount, 3) << "in no room at all";
}

TEST_F(TextLayoutTest, ShrinksOnlyAsFarAsNeeded) {
    const float width = WidthOf("Continue");
    const auto shrunk = [](Vec2 size, bool wrap) {
        return LayOutText("Continue", {.size = size, .fontSize = 30, .wrap = wrap, .shrink = true});
    };
    EXPECT_EQ(shrunk({width, 30}, false).fontSize, 30);
    // Half the width calls for about size 15. The tolerance accepts 14 to 15, so the search may
    // stop a little below the largest size that fits.
    EXPECT_NEAR(shrunk({width / 2, 100}, false).fontSize, 14.5f, 0.5f);
    EXPECT_NEAR(shrunk({width, 20}, false).fontSize, 19.5f, 0.5f);
    EXPECT_EQ(shrunk({width / 2, 100}, true).lineCount, 1) << "a word shrinks rather than splits";
}

TEST_F(TextLayoutTest, AlignsInTheBox) {
    const auto penAt = [](Vec2 alignment) {
        return LayOutText("Hi", {.size = {200, 100}, .fontSize = 30, .alignment = alignment}).glyphs[0].pen;
    };
    EXPECT_EQ(penAt({0, 0}).x, 0);
    EXPECT_NEAR(penAt({1, 0}).x, 200 - WidthOf("Hi"), 0.01f);
    // A line is as high as its font size, so a box of 100 leaves 100 - 30 = 70 between the two
    // alignments.
    EXPECT_NEAR(penAt({0, 1}).y - penAt({0, 0}).y, 70, 0.01f);
}

TEST_F(TextLayoutTest, KernsAndSurvivesDamagedText) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.3f);
    // The stray byte, the lead byte cut short by "z", the emoji and the unfinished sequence at the
    // end each give one question mark, and "z" is not swallowed.
    EXPECT_THAT(LinesOf(LayOutText("é\xFF\xC3z\xF0\x9F\x98\x80\xE2\x82", {.fontSize = 30})),
                testing::ElementsAre(U"é??z??"));
}

TEST_F(TextLayoutTest, OnPixelsLikeLettersKeepLikeStepsAndLinesTheirAlignment) {
    const auto stepsOf = [](const std::vector<Vec2>& pens) {
        std::vector<float> steps;
        for (std::size_t i = 1; i < pens.size(); ++i) steps.push_back(pens[i].x - pens[i - 1].x);
        return steps;
    };
    for (const float alignment : {0.0f, 0.5f, 1.0f}) {
        std::vector<float> smaller;
        for (int glyphPixels = 6; glyphPixels <= 64; ++glyphPixels) {
            // Drawn a little larger or smaller than the text, as a rounded size of its glyphs makes it.
            for (const float pixelsPerUnit : {0.98f * glyphPixels / 30, 1.02f * glyphPixels / 30}) {
                const TextLayout layout =
                    LayOutText("1144", {.size = {400, 50}, .fontSize = 30, .alignment = {alignment, 0.5f}});
                // Each advance is rounded to whole pixels by itself. In "1144" the first two steps
                // both start at a "1" and must be equal; the third starts at a "4".
                const float advanceOfOne = std::round(layout.glyphs[0].advance * glyphPixels / 30);
                const float exactLeft = layout.glyphs[0].pen.x * pixelsPerUnit;
                const float exactWidth = layout.size.x * pixelsPerUnit;
                std::vector<float> firstSteps;
                // Moving the box by fractions of a pixel may shift the text as a whole but not
                // change the gaps between its letters.
                for (const float phase : {0.0f, 0.25f, 0.5f, 0.75f}) {
                    const auto pens = PixelPens(layout, {.corner = {100 + phase, 7 + phase},
                                                         .pixelsPerUnit = Vec2(pixelsPerUnit),
                                                         .glyphPixels = glyphPixels,
                                                         .alignment = alignment});
                    const std::vector<float> steps = stepsOf(pens);
                    SCOPED_TRACE(testing::Message() << glyphPixels << " px, phase " << phase);
                    EXPECT_THAT(steps, testing::ElementsAre(advanceOfOne, advanceOfOne, testing::_));
                    if (firstSteps.empty()) firstSteps = steps;
                    EXPECT_EQ(steps, firstSteps) << "wherever it stands";
                    for (const Vec2& pen : pens) EXPECT_EQ(pen, glm::round(pen));

                    // The steps cover only three letters, so the last one's rounded advance is
                    // added to get the full width.
                    const float drawnWidth = steps[0] + steps[1] + steps[2] +
                                             std::round(layout.glyphs[3].advance * glyphPixels / 30);
                    // The aligned point must stay within half a pixel of its exact place. For
                    // alignment 1, size 30, scale 0.98 and phase 0.25 it is the right edge at
                    // 100.25 + 400 * 0.98 = 492.25.
                    const float exactAligned = 100 + phase + exactLeft + exactWidth * alignment;
                    EXPECT_NEAR(pens[0].x + drawnWidth * alignment, exactAligned, 0.5f);
                }
                if (!smaller.empty()) {
                    // Growing text must never tighten a gap between letters, so the steps are
                    // compared with those of the size before. The list starts empty for each
                    // alignment.
                    for (std::size_t i = 0; i < firstSteps.size(); ++i) EXPECT_GE(firstSteps[i], smaller[i]);
                }
                smaller = firstSteps;
            }
        }
    }
}

}  // namespace

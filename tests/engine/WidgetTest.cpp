/*
 * Sets text into lines, cuts and counts characters, and drives controls with presses, moves and
 * releases to check what they report. TextBlock::Set yields placed glyphs, which LinesOf turns
 * back into readable lines. The control tests load a layout, attach functions that count or note
 * what they hear, and send input through Tap or through Press, Move and Release. Steps lets time
 * pass in between, which scrolling and newly opened windows depend on.
 */
#include "engine/base/Errors.h"
#include "engine/base/Format.h"
#include "engine/draw/DrawList.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/TextBlock.h"
#include "engine/layout/Binder.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "support/SceneTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using WidgetTest = SceneTest;

namespace {

// Glyphs with exactly the same pen.y form one line, and the map's ascending keys put the lines in
// order from top to bottom. Each glyph adds a single code point, so a picture made of several
// shows only its first.
std::vector<std::string> LinesOf(const TextBlock& block) {
    std::map<float, std::u32string> byBaseline;
    for (const auto& glyph : block.glyphs) byBaseline[glyph.pen.y] += glyph.character.code;
    std::vector<std::string> lines;
    for (const auto& [baseline, line] : byBaseline) lines.push_back(EncodeUtf8(line));
    return lines;
}

struct Sign : Component {
    Handle<Text> Txt_Price;
    int level = 0;
    // Ties Txt_Price to the node of that name and level to the attribute of that name; the layout
    // test at the end breaks each of these ties in turn.
    void Bind(Binder& binder) override { BIND(Txt_Price, level); }
};

}  // namespace

TEST_F(WidgetTest, ChineseBreaksByCharactersAndNeverBeforeClosingPunctuation) {
    const TextStyle style{.fontSize = 40};
    const TextBlock block =
        TextBlock::Set("今天<color=#4FE602>罐头涨价，</color>快来买。\r\n“好吧好吧”<b>", style, 240);
    // At size 40 a width of 240 holds six characters. The comma would be the seventh and may not
    // begin a line, so it takes the character before it along and leaves five on the first line.
    // The \r\n makes one break, not two, and the unknown tag stays as text.
    EXPECT_THAT(LinesOf(block), ElementsAre("今天罐头涨", "价，快来买。", "“好吧好吧”", "<b>"));
    EXPECT_FALSE(block.glyphs[1].character.colour);
    // Tags take up no glyph, so index 6 is the comma. It keeps its colour although the line breaks
    // inside the tag.
    EXPECT_EQ(block.glyphs[6].character.colour, Colour::Parse("#4FE602"));
    EXPECT_FALSE(block.glyphs[7].character.colour);
    // Here the tag is kept as characters: its 15 and the x make 16.
    EXPECT_EQ(ReadColourTags("<color=#FF0000>x", true).size(), 16);
    // Flags wrap as other emoji do, where the line-breaking library alone would stop the program.
    EXPECT_GT(LinesOf(TextBlock::Set("🇨🇳🇯🇵🇨🇳🇯🇵", style, 100)).size(), 1);
    // The dashes that begin an option stay with it, where other hyphens may end a line.
    EXPECT_THAT(LinesOf(TextBlock::Set("或者用 --data-dir 另选", style, 200)),
                ElementsAre("或者用 ", testing::StartsWith("--data-"), testing::_));
    EXPECT_THAT(LinesOf(TextBlock::Set("chown -R 你", style, 150)), ElementsAre("chown ", "-R 你"));
}

TEST_F(WidgetTest, ATextShrinksToFitAndSaysWhenItCannot) {
    Text& text = Load(R"(<Text size="200,60" fontSize="50"/>)").Require<Text>();
    // Six characters at size 50 need a width of 300 where the box has 200, so they fit only by
    // shrinking. The seventh goes beyond what shrinking can mend.
    text.SetText("一二三四五六");
    EXPECT_FALSE(text.Overflows());
    text.SetText("一二三四五六七");
    EXPECT_TRUE(text.Overflows());
}

TEST(Format, FillsPlaceholdersAndCountsCharacters) {
    // Arguments may be used in any order, a whole float loses its decimal point, and placeholders
    // without an argument stay as they are.
    EXPECT_EQ(Format("{1}:{0} {2} {x}", 115.f, 1.f / 3), "0.3333333:115 {2} {x}");
    EXPECT_EQ(FirstCharacters("a货😀架", 3), "a货😀");
    // Broken UTF-8 still counts: the cut-off sequence E8 B4 is one character, x the second and the
    // stray FF the third.
    EXPECT_EQ(CharacterCount("\xE8\xB4x\xFF"), 3);
}

// What a reader sees as one character is never cut: a family joined into one picture, a skin tone, a flag, an accent.
TEST(Format, CutsTextOnlyBetweenWholeCharacters) {
    // The count is in code points. The family has five, three people and two joiners, so after the
    // a it needs a limit of 6; with 5 it is dropped whole. A limit beyond the end returns the
    // entire text.
    const struct {
        std::string_view text;
        size_t count;
        std::string_view kept;
    } cases[] = {
        {"a👨‍👩‍👧b", 5, "a"},
        {"a👨‍👩‍👧b", 6, "a👨‍👩‍👧"},
        {"👍🏽x", 1, ""},
        {"🇨🇳🇯🇵", 3, "🇨🇳"},
        {"e\u0301t", 1, ""},
        {"店长", 9, "店长"},
    };
    for (const auto& [text, count, kept] : cases) EXPECT_EQ(FirstCharacters(text, count), kept) << text << " " << count;
    EXPECT_EQ(LastGraphemeStart(U"老王👨‍👩‍👧"), 2);
    EXPECT_EQ(GraphemeLength(U"🇨🇳🇯🇵"), 2);
}

TEST_F(WidgetTest, AToggleGroupKeepsOneOnAndTellsOfEveryChange) {
    Node& tabs = Load(R"(<Tabs><Tab name="A" isOn="true"/><Tab name="B"/></Tabs>)");
    std::string heard;
    for (Node* tab : tabs.Children()) {
        // The pointer tab is captured by value because the loop variable is gone by the time the
        // function runs.
        tab->Require<Toggle>().OnChange([&heard, tab](bool on) { heard += (on ? "+" : "-") + tab->name; });
    }
    // Tapping the tab that is already on neither turns it off nor reports anything.
    Tap(tabs.At("A"));
    Tap(tabs.At("B"));
    tabs.At<Toggle>("B").SetOn(true);
    tabs.At<Toggle>("A").SetOn(true);
    // The quiet call reports nothing but still keeps the group to one, so the mark of A goes out.
    // In reported changes the tab going off is heard before the one coming on.
    tabs.At<Toggle>("B").SetOnQuietly(true);
    EXPECT_EQ(heard, "-A+B-B+A");
    EXPECT_FALSE(tabs.At("A/On").IsShown());
}

TEST_F(WidgetTest, OnlyTheTopmostEnabledControlTakesATap) {
    Node& root =
        Load(R"(<Node><Button name="Under"/><Text text="a label"/><Window name="Over" active="false"/></Node>)");
    Button& button = root.At<Button>("Under");
    int taps = 0;
    button.OnClick([&] { ++taps; });
    // The only tap that counts; the label lying over the button does not take it.
    Tap(root.At("Under"));

    // Three attempts that must not count: a release far from the press, a window opening between
    // press and release, and a tap while the window covers the button. Once the window is closed,
    // the disabled button refuses the fourth.
    input.Press({0, 0});
    input.Release({0, 500});
    input.Press({0, 0});
    root.At("Over").SetActive(true);
    input.Release({0, 0});
    Tap(root.At("Under"));
    root.At("Over").SetActive(false);
    button.SetInteractable(false);
    Tap(root.At("Under"));
    EXPECT_EQ(taps, 1);
}

TEST_F(WidgetTest, AWindowTakesNoPressBegunBeforeItNorAnyInItsFirstQuarterSecond) {
    Node& root = Load(R"(<Node>
        <Scroll name="List" size="800,600"><Grid name="Content" columns="1" cell="200"/></Scroll>
        <Window name="Over" active="false"><Button name="Yes"/></Window>
      </Node>)");
    game.Own<Layouts>().Define("Cell", "<Button/>");
    std::string heard;
    for (int i = 0; i < 10; ++i) {
        Instantiate<Button>("Cell", root.At("Content")).OnClick([&heard] { heard += "under "; });
    }
    root.At<Button>("Yes").OnClick([&heard] { heard += "yes "; });
    Node& over = root.At("Over");
    // The press comes one step before the window opens. The 30 steps after that are half a second,
    // longer than the window takes to settle, so a refusal can only come from the age of the
    // press.
    const auto pressThenOpen = [&](Vec2 at) {
        over.SetActive(false);
        input.Press(at);
        Steps(1);
        over.SetActive(true);
        Steps(30);
    };

    // Released where it was pressed, and just off the pressed cell's edge: still a tap, but not through the window.
    const Vec2 yes = root.At("Yes").CanvasPosition();
    for (const auto& [press, release] : {std::pair{yes, yes}, {Vec2(0, 90), Vec2(0, 110)}}) {
        pressThenOpen(press);
        input.Release(release);
    }
    // A drag under way stops scrolling the list that the window covers.
    pressThenOpen({0, 0});
    for (const float y : {50.f, 150.f}) input.Move({0, y});
    input.Release({0, 150});
    // A second for any leftover motion to show. Ten cells of 200 in a view of 600 leave plenty to
    // scroll, so an offset of 0 means that the drag was really stopped.
    Steps(60);
    EXPECT_EQ(root.At<ScrollView>("List").Offset(), 0);
    EXPECT_EQ(heard, "");

    // Closing and reopening starts the settling time anew. A tap one step before its end is still
    // refused, and the same tap one step later is taken.
    over.SetActive(false);
    over.SetActive(true);
    Tap(root.At("Yes"));
    Steps(Clock::StepsIn(Input::kWindowSettleSeconds) - 1);
    Tap(root.At("Yes"));
    EXPECT_EQ(heard, "");
    Steps(1);
    Tap(root.At("Yes"));
    EXPECT_EQ(heard, "yes ");
}

TEST_F(WidgetTest, DraggingReachesAPartlyFilledLastRowAndTapsNothing) {
    Node& view = Load(R"(<Scroll size="800,400"><Grid name="Content" columns="4" cell="200"/></Scroll>)");
    game.Own<Layouts>().Define("Cell", "<Button/>");
    int taps = 0;
    for (int i = 0; i < 21; ++i) Instantiate<Button>("Cell", view.At("Content")).OnClick([&] { ++taps; });
    // 21 cells in four columns fill five rows and put one cell in a sixth. It lies outside the
    // view at first, so tapping it there must do nothing.
    const Node& last = view.At("Content").Child(20);
    Tap(last);

    input.Press({100, -150});
    for (const float y : {-50.f, 50.f, 150.f}) {
        input.Move({100, y});
        Steps(1);
    }
    input.Release({100, 150});
    // The content is 6 * 200 = 1200 high in a view of 400, so its end is 800 away while the
    // pointer moved only 300. Motion after the release covers the rest.
    Steps(120);
    EXPECT_EQ(taps, 0);
    // At the end of the list the last row is centred 100 above the lower edge at -200, and the
    // first column 100 inside the left edge at -400.
    EXPECT_EQ(last.CanvasPosition(), Vec2(-300, -100));

    view.At("Content").DestroyChildren();
    Steps(1);
    // With nothing left to scroll, the offset has to return to 0 instead of keeping the old
    // position.
    EXPECT_EQ(view.Require<ScrollView>().Offset(), 0);
}

// A press of backspace takes what the eye sees as one character, and a character that would not fit is not cut.
TEST_F(WidgetTest, AFieldTakesWholeCharactersUpToItsLength) {
    Node& node = Load(R"(<Input maxLength="8" width="600"/>)");
    Tap(node);
    InputField& field = *input.Focused();
    // The line break is dropped. Four characters and the thumb with its skin tone make 6 code
    // points; the family's five would exceed the limit of 8, so it is left out whole.
    field.Type("老\n王超市👍🏽👨‍👩‍👧");
    EXPECT_EQ(field.GetText(), "老王超市👍🏽");
    field.Backspace();
    EXPECT_EQ(field.GetText(), "老王超市");
    field.Backspace();
    field.Backspace();
    // Now it fits, as 2 + 5 = 7, and a single backspace removes all five code points.
    field.Type("👨‍👩‍👧");
    field.Backspace();
    EXPECT_EQ(field.GetText(), "老王");
    node.SetActive(false);
    EXPECT_EQ(input.Focused(), nullptr);
}

TEST_F(WidgetTest, EmojiAreDrawnInColourEachAsOnePictureThatNoLineSplits) {
    if (!Game::Current().Own<Fonts>().InColour(U"😀")) GTEST_SKIP() << "no colour emoji font is installed";
    const TextStyle style{.fontSize = 40};
    const TextBlock block = TextBlock::Set("店👨‍👩‍👧🇨🇳长", style, 150);
    // Must hold before the glyphs are indexed: one glyph each for the two characters, the family
    // and the flag.
    ASSERT_EQ(block.glyphs.size(), 4);
    EXPECT_EQ(block.glyphs[1].picture, U"👨‍👩‍👧");
    EXPECT_EQ(block.glyphs[2].picture, U"🇨🇳");
    EXPECT_TRUE(block.glyphs[0].picture.empty());
    EXPECT_THAT(LinesOf(block), ElementsAre("店👨🇨", "长"));

    // Drawn in white, the text has colours only where the flag is.
    const Picture picture = TextBlock::Set("🇨🇳", style, 1000).Paint({1, 1, 1, 1}, 1);
    const auto red = std::ranges::count_if(picture.pixels, [](std::uint32_t pixel) {
        // Counts nearly opaque pixels with much red and little green. White text has as much green
        // as red and so never counts.
        return (pixel >> 24) > 200 && (pixel >> 16 & 0xFF) > 180 && (pixel >> 8 & 0xFF) < 80;
    });
    EXPECT_GT(red, 200);
}

TEST_F(WidgetTest, AStillWindowGivesTheSameFrameAgain) {
    Load(R"(<Window title="仓库"><Button text="上架"/></Window>)");
    // Taken before any step, while the window is still opening. After ten steps it has settled,
    // and a later list must equal the earlier one in content.
    const DrawList opening = DrawList::Of(game.Root());
    Steps(10);
    const DrawList open = DrawList::Of(game.Root());
    Steps(10);
    EXPECT_NE(opening, open);
    EXPECT_EQ(DrawList::Of(game.Root()), open);
}

TEST_F(WidgetTest, ABadLayoutNamesItsLineAndItsFault) {
    // Layouts find components by registered name, so this has to come before the first Load that
    // uses Sign.
    game.Own<ComponentRegistry>().Add<Sign>("Sign");
    const std::pair<std::string, std::string> cases[] = {
        {"<Sign/>", "no node \"Txt_Price\""},
        {R"(<Sign><Node name="Txt_Price"/></Sign>)", "lacks the component"},
        {R"(<Sign><Text name="Txt_Price"/><Text name="Txt_Price"/></Sign>)", "is both"},
        {R"(<Sign level="1x"><Text name="Txt_Price"/></Sign>)", "level=\"1x\" is not a whole number"},
        {R"(<Button colr="main"/>)", "unknown attribute \"colr\""},
        {R"(<Image src="Icons/Nothing"/>)", "no picture \"Icons/Nothing\""},
        {"<Sing/>", "\"Sing\""},
        {"<Node>", "mismatch"},
    };
    for (const auto& [xml, fault] : cases) {
        const auto load = [&, xml = xml] { Load("<Node>\n" + xml + "</Node>"); };
        EXPECT_THAT(load,
                    testing::ThrowsMessage<FatalError>(testing::AllOf(HasSubstr("Test.xml:2"), HasSubstr(fault))));
    }
}

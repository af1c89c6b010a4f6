/*
 * Loads small layouts and compares what the screen inspection says about them. One test gives it a
 * single fault at a time and the other a layout in which nothing is wrong.
 */
#include "playtest/tour/Inspection.h"
#include "support/SceneTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using InspectionTest = SceneTest;

TEST_F(InspectionTest, FindsEachKindOfFault) {
    // In the last case two cards of 400 need 800 in a strip 600 wide, so the second sticks out
    // beneath the neighbouring button.
    for (const auto& [layout, fault] : {
             std::pair{R"(<Text text="仓库里没有能卖的货了" size="120,40"/>)", "does not fit"},
             {R"(<Text text="仓库" x="530" size="200,60"/>)", "is cut off"},
             {R"(<Button size="300,120"/>)", "is only 300x120"},
             {R"(<Button y="1060"/>)", "is off the screen"},
             {R"(<Node><Button/><Node name="Bar" blocks="true" height="300"/></Node>)", "is covered by"},
             // A card half out of its strip, where the strip runs under a button.
             {R"(<Node><Scroll horizontal="true" size="600,200"><List horizontal="true" width="auto" height="200">
                   <Button size="400,132"/><Button size="400,132"/></List></Scroll>
                 <Button x="250" size="200,132"/></Node>)",
              "is covered by"},
         }) {
        Node& root = Load(layout);
        Steps(1);
        // ElementsAre allows exactly one finding, so a layout must not break a second rule by
        // accident.
        EXPECT_THAT(InspectScreen(), ElementsAre(HasSubstr(fault))) << layout;
        // Without this, the next layout would be inspected together with this one.
        root.Destroy();
    }
}

TEST_F(InspectionTest, PassesWhatScrollsIntoViewOrLiesBehindAWindow) {
    Load(R"(<Node><Button text="仓库"/><Window title="仓库">
              <Scroll height="200"><List><Button text="一"/><Button text="二"/><Button text="三"/></List></Scroll>
            </Window></Node>)");
    Steps(30);
    EXPECT_THAT(InspectScreen(), testing::IsEmpty());
}

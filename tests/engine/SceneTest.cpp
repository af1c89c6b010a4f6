/*
 * Runs small scenes step by step and checks when components hear of being shown, hidden, updated
 * or destroyed, also when a callback changes the tree that is calling it. Load builds nodes from
 * layout text, Probe notes its calls or runs a function set on it, and Steps moves the game on,
 * sixty steps to a second. SetActive delivers its callbacks at once, while Start, Update, routines
 * and tweens wait for a step. The later tests cover pauses, the object pool, and triggers.
 */
#include "support/SceneTest.h"

#include "core/resources/LoadedObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Tween.h"
#include "engine/widgets/Button.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Waits before the first action, so Every(Seconds(1), ...) first acts after a full second. Both
// parameters are taken by value because the coroutine outlives the call that starts it; references
// to temporaries would dangle at the first resumption.
Routine Every(Wait wait, std::function<void()> action) {
    for (;;) {
        co_await wait;
        action();
    }
}

Routine WaitThenThrow() {
    co_await Seconds(0.5f);
    throw std::runtime_error("boom");
}

// The exception from the inner routine comes out of the co_await, so after() is never reached.
Routine Outer(std::function<void()> after) {
    co_await WaitThenThrow();
    after();
}

}  // namespace

TEST_F(SceneTest, LifeCycleFollowsTheTree) {
    Node& root = Load(R"(<Node active="false"><Node name="Child"/></Node>)");
    Probe& probe = root.At("Child").Add<Probe>();
    // This step must leave no trace in the calls, as nothing under an inactive root is woken.
    // Awake and Start each come once in a lifetime; the second showing brings only OnEnable and
    // Update.
    Steps(1);
    root.SetActive(true);
    Steps(1);
    root.SetActive(false);
    Steps(1);
    root.SetActive(true);
    Steps(1);
    EXPECT_THAT(probe.calls, ElementsAre("Awake", "OnEnable", "Start", "Update", "OnDisable", "OnEnable", "Update"));
}

TEST_F(SceneTest, AWindowThatHidesItselfWhileOpeningLeavesNothingRunning) {
    Node& root = Load(R"(<Node active="false"><Node name="Child"/></Node>)");
    Probe &window = root.Add<Probe>(), &child = root.At("Child").Add<Probe>();
    // The pause is taken before the window hides itself, so the hiding has to give it back. The
    // child has been woken by then but must not be enabled, as its parent is already hidden again.
    window.onEnable = [&] {
        window.HoldPause();
        root.SetActive(false);
    };
    root.SetActive(true);
    Steps(2);
    EXPECT_THAT(child.calls, ElementsAre("Awake"));
    EXPECT_FALSE(Clock::Paused());
}

// Set onDisable before the node is first hidden: calling an empty std::function throws
// std::bad_function_call.
struct Closer : Component {
    std::function<void()> onDisable;
    void OnDisable() override { onDisable(); }
};

TEST_F(SceneTest, RowsThatAClosingWindowDestroysAreToldWhileTheyStillLive) {
    Node& root = Load(R"(<Node><Node name="Row"/></Node>)");
    const Handle<Node> row = &root.At("Row");
    std::vector<bool> lived;
    // The handle reads as null once its node is gone, so true means the row heard of its end while
    // alive. The single entry also shows that being hidden and being destroyed do not tell it
    // twice.
    row->Add<Closer>().onDisable = [&] { lived.push_back(row != nullptr); };
    root.Add<Closer>().onDisable = [&] { root.DestroyChildren(); };
    root.SetActive(false);
    EXPECT_THAT(lived, ElementsAre(true));
}

TEST_F(SceneTest, AWindowThatReopensWhileClosingStartsAfresh) {
    Node& root = Load(R"(<Node active="false"><Node name="Child"/></Node>)");
    Probe& child = root.At("Child").Add<Probe>();
    child.onEnable = [&] { child.HoldPause(); };
    root.Add<Closer>().onDisable = [&] { root.SetActive(true); };
    root.SetActive(true);
    root.SetActive(false);
    // No step runs in this test, hence no Start or Update. The pause at the end comes from the
    // second OnEnable.
    EXPECT_THAT(child.calls, ElementsAre("Awake", "OnEnable", "OnDisable", "OnEnable"));
    EXPECT_TRUE(Clock::Paused());
}

// Every way of going, from inside every kind of callback.
class LeavingTest : public SceneTest, public testing::WithParamInterface<std::tuple<std::string, std::string>> {};

TEST_P(LeavingTest, ANodeMayLeaveFromInsideItsOwnCallback) {
    const auto [callback, way] = GetParam();
    game.Own<Layouts>().Define("Thing", R"(<Node component="Button Collider" size="200"/>)");
    Node& thing = LoadedObject::GetObject("Thing", game.Root());
    Probe& probe = thing.Add<Probe>();
    // A ShownHandle is good for one showing and empties on all three ways of leaving. The plain
    // Handle empties only on destruction, since a hidden or pooled node still exists.
    const ShownHandle<Node> thisUse = &thing;
    const Handle<Probe> handle = &probe;
    int calls = 0;
    const auto leave = [&, way = way] {
        ++calls;
        if (way == "hide") thing.SetActive(false);
        if (way == "destroy") thing.Destroy();
        if (way == "pool") LoadedObject::PushObject(thing);
        EXPECT_EQ(thing.name, "Thing");  // still readable until the step ends
    };

    // Only the chosen callback is connected. The tap, the steps and the two colliders below happen
    // in every case.
    if (callback == "handler") thing.Require<Button>().OnClick(leave);
    if (callback == "update") probe.onUpdate = leave;
    if (callback == "routine") probe.StartRoutine(Every(NextStep(), leave));
    if (callback == "tween") Tween::MoveX(thing, 5, 0.1f).OnComplete(leave);
    if (callback == "trigger") probe.onEnter = [&](Collider&) { leave(); };
    // With two colliders to enter, a second call would follow if the node did not stop listening
    // after the first.
    Load(R"(<Node><Collider radius="50"/><Collider radius="60"/></Node>)");
    Tap(thing);
    Steps(30);

    // Over 30 steps the update and routine cases would count far more than one call if leaving did
    // not end them.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(thisUse);
    EXPECT_EQ(handle.Get() == nullptr, way == "destroy");
}

// Five callbacks times three ways make 15 tests, with names such as handler_hide. GoogleTest
// accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Scene, LeavingTest,
                         testing::Combine(testing::Values("handler", "update", "routine", "tween", "trigger"),
                                          testing::Values("hide", "destroy", "pool")),
                         [](const auto& info) { return std::get<0>(info.param) + "_" + std::get<1>(info.param); });

TEST_F(SceneTest, AStaleHandleIsAnErrorLineAndTheGameGoesOn) {
    Node& root = Load(R"(<Node name="Shop"><Node name="Gone"/></Node>)");
    const Handle<Node> gone = &root.At("Gone");
    gone->Destroy();
    Probe& probe = root.Add<Probe>();
    int later = 0;
    probe.After(0.1f, [&] { gone->SetActive(true); });
    probe.StartRoutine(Outer([&] { ++later; }));
    probe.After(1, [&] { later += 10; });
    Steps(60);
    // The routine's failure at 0.5 seconds costs only the 1 that Outer would have added. The
    // callback due at 1 second still runs and adds 10.
    EXPECT_EQ(later, 10);
    EXPECT_THAT(Log::TakeErrors(), ElementsAre(HasSubstr("Shop: a handle"), "Shop: boom"));
}

TEST_F(SceneTest, APauseHoldsGameTimeFromTheMomentItBeginsAndCausesNoDrift) {
    Probe &screen = Load("<Node/>").Add<Probe>(), &window = Load("<Node/>").Add<Probe>(),
          &dialog = Load("<Node/>").Add<Probe>();
    std::vector<std::int64_t> first, second;
    int realTicks = 0;
    // Both one-second routines are due at step 60. The first one pauses the game there, so the
    // second must wait although it was due in the same step.
    screen.StartRoutine(Every(Seconds(1), [&] {
        first.push_back(Clock::GameSteps());
        window.HoldPause();
    }));
    screen.StartRoutine(Every(Seconds(1), [&] { second.push_back(Clock::GameSteps()); }));
    screen.StartRoutine(Every(RealSeconds(1), [&] { ++realTicks; }));

    Steps(180);
    // Hiding the dialog gives back its own hold only; the window's hold keeps the game paused.
    // Real time runs on: 180 + 60 steps make 4 seconds.
    dialog.HoldPause();
    dialog.SetActive(false);
    Steps(60);
    EXPECT_THAT(second, ElementsAre());
    EXPECT_EQ(realTicks, 4);

    window.SetActive(false);
    // One step for the tick held back at game step 60, then sixty more up to 120. Had the second
    // routine counted from its late start, the two lists would differ.
    Steps(61);
    EXPECT_THAT(first, ElementsAre(60, 120));
    EXPECT_EQ(second, first);
}

TEST_F(SceneTest, TweensLoopCompleteOnceAndEndInThePool) {
    game.Own<Layouts>().Define("Coin", "<Node/>");
    Node &coin = LoadedObject::GetObject("Coin", game.Root()), &other = LoadedObject::GetObject("Coin", game.Root());
    int completed = 0;
    Tween::MoveX(coin, 100, 0.5f).Eased(Ease::Linear).Yoyo(2).OnComplete([&] { ++completed; });
    Tween::MoveX(other, 100, 1).OnComplete([&] { completed += 10; });
    // The way out takes 30 steps and the way back another 30, so step 45 is halfway back, at 50.
    Steps(45);
    EXPECT_FLOAT_EQ(coin.LocalPosition().x, 50);

    LoadedObject::PushObject(other);
    // Returning a node twice must store it once; otherwise the two GetObject calls below would
    // both hand out the same node.
    LoadedObject::PushObject(other);
    EXPECT_EQ(&LoadedObject::GetObject("Coin", game.Root()), &other);
    EXPECT_NE(&LoadedObject::GetObject("Coin", game.Root()), &other);
    Steps(60);
    // A value of 11 would mean that the tween of the pooled coin had run on to its end.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(coin.LocalPosition().x, 0);
    EXPECT_EQ(other.LocalPosition().x, 0);
}

TEST_F(SceneTest, TriggersComeInTheOrderOfShowingAndOnlyForTheirLayers) {
    Node& field = Load(R"(<Node>
        <Collider name="Splash" box="400,100" touches="Monster" enabled="false"/>
        <Collider name="A" tag="A" radius="20" layer="Monster" x="150"/>
        <Collider name="B" tag="B" radius="20" layer="Monster" x="-150"/>
        <Collider name="Wall" tag="Wall" radius="20"/>
    </Node>)");
    std::string heard;
    Probe& splash = field.At("Splash").Add<Probe>();
    splash.onEnter = [&](Collider& other) { heard += "+" + other.Tag(); };
    splash.onExit = [&](Collider& other) { heard += "-" + other.Tag(); };
    // Hiding and showing A puts it behind B in the order of showing, so B is heard first although
    // A comes first in the layout.
    field.At("A").SetActive(false);
    field.At("A").SetActive(true);
    field.At<Collider>("Splash").SetEnabled(true);
    Steps(2);
    // The box reaches 200 to each side and B, with its radius of 20, now ends at -280, so it
    // leaves. Doubling the scale extends the box to 400 and B enters again, while A stays inside
    // and is not repeated.
    field.At("B").SetLocalX(-300);
    Steps(2);
    field.At("Splash").SetScale(2);
    Steps(2);
    EXPECT_EQ(heard, "+B+A-B+B");

    const auto near = [](float radius) { return Physics::OverlapCircle({0, 0}, radius / kPixelsPerUnit, "Monster"); };
    // The nearest edge of A lies at 150 - 20 = 130, just beyond 125. With 290 the edge of B at 280
    // is reached too, and B comes first although it is farther away.
    EXPECT_THAT(near(125), ElementsAre());
    EXPECT_THAT(near(290), ElementsAre(field.At("B").Get<Collider>(), field.At("A").Get<Collider>()));
    EXPECT_NEAR(field.At<Collider>("Splash").ClosestPoint({0, 5}).y, 100 / kPixelsPerUnit, 1e-5);
}

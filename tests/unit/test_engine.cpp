// The engine: lifecycle order, routines and their waits, templates, scene loads during a
// press, and the batch of changes handed to the page.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "platform/App.h"
#include "platform/Engine.h"
#include "platform/Names.h"
#include "scenes/Build.h"

namespace {
// Every Probe writes to this one list, so a test can read the order of calls across behaviours. It
// outlives each test, which is why SetUp empties it.
std::vector<std::string> log_;

// Each hook appends the probe's name and the hook, as in "late.awake". An expected log therefore
// pins down both which behaviour ran and when.
struct Probe final : Behaviour {
    explicit Probe(std::string n, int order = 0) : name(std::move(n)), order_(order) {}
    std::string name;
    int order_;
    void awake() override { log_.push_back(name + ".awake"); }
    void start() override { log_.push_back(name + ".start"); }
    void on_shown() override { log_.push_back(name + ".shown"); }
    void on_destroy() override { log_.push_back(name + ".destroy"); }
    // Affects start only, as the first test shows: the probe with -5 starts before the one with 5,
    // while awake and shown keep the order of adding.
    int execution_order() const override { return order_; }
};

// Passes one wait of each kind. The value of steps tells where the routine stands: 1 in the timed
// wait, 2 in the frame wait, 3 waiting for go, 4 finished.
struct Timer final : Behaviour {
    int steps = 0;
    Routine Run(float s) {
        ++steps;
        co_await wait_seconds(s);
        ++steps;
        co_await wait_frame();
        ++steps;
        // The condition captures this and reads go anew at each check, so a test can release the
        // routine later by setting the flag. The Timer has to live as long as its routine does.
        co_await wait_until([this] { return go; });
        ++steps;
    }
    bool go = false;
};

class EngineTest : public ::testing::Test {
protected:
    // The engine is given the addresses of rng, prefs and app, so those members are declared
    // before it: they are built first and destroyed after it. Keep that order when adding a
    // service.
    EngineTest() : prefs(std::make_unique<Memory_backend>()), rng(1), engine(Services{&rng, &prefs, &app}) {}
    void SetUp() override { log_.clear(); }
    Prefs prefs;
    Seeded_rng rng;
    Fixed_app app;
    Engine engine;
};

TEST_F(EngineTest, StepsRunInTheirOrder) {
    engine.add_scene("S", [](Scene& s) {
        Node& a = build::panel(s.root(), "a");
        Node& hidden = build::panel(s.root(), "hidden", false);
        // The probe with the higher order is added first, so the order of adding and the execution
        // order disagree and the log shows which one each step follows.
        s.add<Probe>(a, "late", 5);
        s.add<Probe>(a, "early", -5);
        s.add<Probe>(hidden, "hidden");
    });
    engine.load_scene("S");
    // Awake reaches the hidden node too, but shown and start skip it. All of this has happened by
    // the time load_scene returns, without a frame.
    EXPECT_EQ(log_, (std::vector<std::string>{"late.awake", "early.awake", "hidden.awake", "late.shown", "early.shown",
                                              "early.start", "late.start"}));
    log_.clear();
    // The hidden probe was already awake, so its first showing brings only shown and start.
    engine.scene()->find("hidden")->set_active(true);
    engine.frame(0.016f);
    EXPECT_EQ(log_, (std::vector<std::string>{"hidden.shown", "hidden.start"}));
    log_.clear();
    engine.load_scene("S");
    // Only the first entry matters here: the old scene is torn down before the new one wakes its
    // behaviours.
    EXPECT_EQ(log_.front(), "late.destroy");
}

TEST_F(EngineTest, RoutinesWaitTimeFramesAndConditions) {
    Timer* t = nullptr;
    // The scene owns the Timer; t is only a borrowed pointer, filled in when load_scene runs this
    // builder.
    engine.add_scene("S", [&t](Scene& s) { t = &s.add<Timer>(build::panel(s.root(), "t")); });
    engine.load_scene("S");
    t->start_routine(t->Run(1.0f));
    EXPECT_EQ(t->steps, 1) << "runs at once up to its first wait";
    // Five frames of 0.19 s make 0.95 s, short of the 1 s wait; the next 0.1 s brings it to 1.05 s
    // and lets the routine on.
    for (int i = 0; i < 5; ++i) engine.frame(0.19f);
    EXPECT_EQ(t->steps, 1) << "0.95 s is not yet a second";
    engine.frame(0.1f);
    EXPECT_EQ(t->steps, 2);
    // The frame that ended the timed wait does not also satisfy wait_frame; that takes the next
    // one, however short.
    engine.frame(0.01f);
    EXPECT_EQ(t->steps, 3);
    engine.frame(0.01f);
    engine.frame(0.01f);
    EXPECT_EQ(t->steps, 3);
    t->go = true;
    engine.frame(0.01f);
    EXPECT_EQ(t->steps, 4);
    // A routine that has run to its end no longer counts as live, although its owner still exists.
    EXPECT_EQ(engine.scene()->live_routines(), 0);
}

TEST_F(EngineTest, ALongGapIsNotCaughtUpInABurst) {
    Timer* t = nullptr;
    engine.add_scene("S", [&t](Scene& s) { t = &s.add<Timer>(build::panel(s.root(), "t")); });
    engine.load_scene("S");
    t->start_routine(t->Run(2.0f));
    // The wait is 2 s and the frame claims 600 s, yet the routine stays in its first wait: a
    // single long frame is not credited in full.
    engine.frame(600.0f);  // ten minutes in the background
    EXPECT_EQ(t->steps, 1);
}

TEST_F(EngineTest, RoutinesStopWithTheirOwner) {
    Timer* t = nullptr;
    engine.add_scene("S", [&t](Scene& s) { t = &s.add<Timer>(build::panel(s.root(), "t")); });
    engine.load_scene("S");
    t->start_routine(t->Run(1.0f));
    // The counter is static and shared by all routines, so the test compares it with this reading
    // and not with a fixed number.
    const int frames = Routine::instances;
    // The Timer goes with its node, so from here on the test reads only the counters and no longer
    // touches t.
    engine.scene()->destroy(t->node());
    engine.frame(2.0f);
    EXPECT_EQ(engine.scene()->live_routines(), 0);
    EXPECT_EQ(Routine::instances, frames - 1);
}

TEST_F(EngineTest, ALoadAskedForInAPressWaitsForThePressToEnd) {
    int after = 0;
    engine.add_scene("A", [&](Scene& s) {
        Node& b = build::button(s.root(), "go", [&] {
            // Inside a press this call only records the wish and returns. The handler's captures
            // and the button stay valid for the rest of the press.
            engine.load_scene("B");
            ++after;  // still in the old scene: nothing was torn down under us
        });
        // A second handler on the same button: it must still run after the first has asked for the
        // load, which makes after 2.
        b.on_press([&] { ++after; });
    });
    engine.add_scene("B", [](Scene& s) { build::panel(s.root(), "b"); });
    engine.load_scene("A");
    engine.press(engine.scene()->find("go")->id());
    EXPECT_EQ(after, 2);
    // The load is carried out before press returns, so no frame is needed in between.
    EXPECT_EQ(engine.scene()->name(), "B");
}

TEST_F(EngineTest, WindowsGoLastAndPressesNeedAShownPressableButton) {
    int presses = 0;
    engine.add_scene("S", [&](Scene& s) {
        Node& canvas = build::panel(s.root(), "canvas");
        build::panel(canvas, "old");
        build::button(canvas, "b", [&] { ++presses; });
    });
    engine.load_scene("S");
    Scene& s = *engine.scene();
    Node& canvas = *s.find("canvas");
    Node& win = build::panel(canvas, "window");
    EXPECT_EQ(canvas.children().back(), &win);
    Node& b = *s.find("b");
    // Of the four presses, this one alone counts. The others meet a disabled button, a button
    // under a hidden parent, and a destroyed one, and are ignored without an error.
    engine.press(b.id());
    b.set_interactable(false);
    engine.press(b.id());
    b.set_interactable(true);
    canvas.set_active(false);
    engine.press(b.id());
    EXPECT_EQ(presses, 1);
    s.destroy(b);
    engine.press(b.id());  // a stale id from the page
    EXPECT_EQ(presses, 1);
}

TEST_F(EngineTest, ACollectionLetsGoWhatDiedSinceTheLastOneOnly) {
    engine.add_scene("S", [](Scene& s) {
        Node& canvas = build::panel(s.root(), "canvas");
        // These rows stay alive throughout, so a collection that walked or released more than the
        // dead nodes would show in the counts below.
        for (int i = 0; i < 300; ++i) build::panel(canvas, build::indexed("row", i));
    });
    engine.load_scene("S");
    Scene& s = *engine.scene();
    Node& canvas = *s.find("canvas");
    auto held = std::make_shared<int>(0);  // what a window's press handler holds on to
    for (int w = 0; w < 50; ++w) {
        Node& win = build::panel(canvas, "window");
        // The handler keeps its own copy of held, so the use count falls back to 1 only once the
        // button's handler has really been destroyed.
        build::button(win, "close", [held] {});
        build::label(win, "title", "a long enough title to live on the heap");
        s.destroy(win);
        engine.frame(0.01f);  // a collection at the end of each step
        EXPECT_EQ(held.use_count(), 1) << "window " << w << " still holds its handler";
    }
    // Three nodes per window, each let go once; the 300 rows that never died cost nothing.
    EXPECT_EQ(s.released_nodes(), 150);
    // The 300 rows, the canvas and the root.
    EXPECT_EQ(s.live_nodes(), 302);
}

TEST_F(EngineTest, TheBatchHoldsOnlyWhatChanged) {
    engine.add_scene("S", [](Scene& s) {
        Node& l = build::label(s.root(), "label", "hi \"there\"");
        l.set_color(Color{255, 0, 0, 255});
        build::image(s.root(), "pic", "icon/key").set_active(false);
    });
    engine.load_scene("S");
    const auto first = nlohmann::json::parse(engine.take_changes_json());
    // Each operation is an array led by its code. A new scene's batch opens with the scene's name,
    // ahead of the nodes.
    ASSERT_EQ(first[0], nlohmann::json({6, "S"}));
    int creates = 0;
    bool text = false, colour = false, hidden = false;
    for (const auto& op : first) {
        creates += op[0] == 1;
        // A field change reads: code 3, node id, field number, value. Parsing the batch and
        // comparing the text also proves that the quotes inside it were escaped properly.
        text |= op[0] == 3 && op[2] == 2 && op[3] == "hi \"there\"";
        colour |= op[0] == 3 && op[2] == 3 && op[3] == "#ff0000ff";
        hidden |= op[0] == 3 && op[2] == 1 && op[3] == 0;
    }
    EXPECT_EQ(creates, 3);  // the root, the label and the picture
    EXPECT_TRUE(text && colour && hidden);

    Node& l = *engine.scene()->find("label");
    l.set_text("hi \"there\"");  // the same text: no change
    l.set_text("bye");
    const auto second = nlohmann::json::parse(engine.take_changes_json());
    // The comparison is with the whole batch, so an extra operation for the unchanged text would
    // fail it too.
    EXPECT_EQ(second, nlohmann::json::parse(R"([[3,)" + std::to_string(l.id()) + R"(,2,"bye"]])"));

    Node& temp = build::panel(engine.scene()->root(), "temp");
    engine.scene()->destroy(temp);  // made and gone within one batch: the page never hears of it
    engine.scene()->destroy(l);
    const auto third = nlohmann::json::parse(engine.take_changes_json());
    EXPECT_EQ(third, nlohmann::json::parse("[[2," + std::to_string(l.id()) + "]]"));
}
}  // namespace

namespace {
TEST_F(EngineTest, ASoundPlayedRightBeforeALoadIsStillHeard) {
    engine.add_scene("A", [](Scene& s) {
        Node& b = build::button(s.root(), "go", {});
        // Holding the scene by reference works because the load waits for the end of the press, so
        // s is still alive when both calls are made.
        b.on_press([&s] {
            Sound_player(&s, "sound_list", Channel::effect, {"sfx/list", 0}).play();
            s.engine().load_scene("B");
        });
    });
    engine.add_scene("B", [](Scene& s) { build::panel(s.root(), "b"); });
    engine.load_scene("A");
    // Drops what loading A produced, so whatever is found below comes from the press and the load
    // it caused.
    engine.discard_changes();
    engine.press(engine.scene()->find("go")->id());
    EXPECT_NE(engine.take_changes_json().find(R"([5,"sound_list","sfx/list",0])"), std::string::npos);
}
}  // namespace

namespace {
// A window put away is set aside by the page with everything it shows, and brought back on
// top of whatever was made since; only what changed meanwhile is sent again.
TEST_F(EngineTest, AWindowPutAwayComesBackOnTopWithOnlyItsChanges) {
    engine.add_scene("S", [](Scene& s) {
        Node& canvas = build::panel(s.root(), "canvas");
        build::panel(canvas, "screen");
    });
    engine.load_scene("S");
    Scene& s = *engine.scene();
    Node& canvas = *s.find("canvas");
    const auto make = [&] {
        Node& win = build::panel(canvas, "win");
        build::icon_button(win, "close", "icon/close", {});
        build::label(win, "title");
        build::image(win, "face");
        return &win;
    };
    const auto id = [](const Node* n) { return std::to_string(n->id()); };
    const auto batch = [&] { return nlohmann::json::parse(engine.take_changes_json()); };
    Node* win = make();
    win->find("title")->set_text("first");
    win->find("face")->set_picture("icon/dead");
    engine.discard_changes();

    s.put_away(*win);
    EXPECT_EQ(canvas.find("win"), nullptr) << "out of the tree";
    EXPECT_FALSE(win->find("close")->pressable());
    EXPECT_EQ(s.bring_back(canvas, "win"), nullptr) << "not in the batch that put it away";
    EXPECT_EQ(batch(), nlohmann::json::parse("[[9," + id(win) + "]]"));

    win->find("face")->set_picture({});  // changed while away: the page's copy follows
    build::panel(canvas, "later");  // made since it went: the window comes back above it
    engine.discard_changes();
    build::panel(canvas, "newer");  // made in the batch, before the window comes back: beneath it
    ASSERT_EQ(s.bring_back(canvas, "win"), win);
    EXPECT_EQ(canvas.children().back(), win);
    EXPECT_TRUE(win->find("close")->pressable());
    win->find("title")->set_text("second");
    const Node* newer = s.find("newer");
    EXPECT_EQ(batch(), nlohmann::json::parse("[[1," + id(newer) + "," + id(&canvas) + R"(,"newer",0],)" +
                                             "[10," + id(win) + "," + id(&canvas) + "]," +
                                             "[3," + id(win->find("title")) + R"(,2,"second"]])"));

    // Hidden while away: nothing shows it, and it comes back hidden.
    engine.discard_changes();
    s.put_away(*win);
    engine.discard_changes();
    win->set_active(false);
    EXPECT_EQ(engine.take_changes_json(), "[]");
    ASSERT_EQ(s.bring_back(canvas, "win"), win);
    EXPECT_FALSE(win->active());
    EXPECT_EQ(batch(), nlohmann::json::parse("[[10," + id(win) + "," + id(&canvas) + "],[3," + id(win) + ",1,0]]"));
    win->set_active(true);

    // Brought back and closed again in one batch: back, then aside, so the page ends as the game.
    engine.discard_changes();
    s.put_away(*win);
    engine.discard_changes();
    ASSERT_EQ(s.bring_back(canvas, "win"), win);
    s.put_away(*win);
    EXPECT_EQ(batch(), nlohmann::json::parse("[[10," + id(win) + "," + id(&canvas) + "],[9," + id(win) + "]]"));
    s.destroy(*win);  // destroyed while away: the page lets its copy go
    EXPECT_EQ(batch(), nlohmann::json::parse("[[2," + id(win) + "]]"));

    // Made, put away and destroyed within one batch: the page never hears of it.
    Node* fresh = make();
    s.put_away(*fresh);
    s.destroy(*fresh);
    EXPECT_EQ(engine.take_changes_json(), "[]");
    EXPECT_EQ(s.bring_back(canvas, "win"), nullptr);
}
}  // namespace

namespace {
// The page learns which windows and overlays are open, lowest first, only in a batch where that
// changed: by height, then the newer above; a window brought back is the newest.
TEST_F(EngineTest, TheOpenLayersAreToldLowestFirstOnlyWhenTheyChange) {
    engine.add_scene("S", [](Scene& s) {
        Node& canvas = build::panel(s.root(), "canvas");
        Node& screen = build::panel(canvas, "screen");
        build::window(screen, "list", build::height::list, false);
        build::overlay(screen, "night", build::height::night);
        build::label(screen, "counter");
    });
    engine.load_scene("S");
    Scene& s = *engine.scene();
    Node& canvas = *s.find("canvas");
    Node& screen = *s.find("screen");
    const auto id = [&s](std::string_view name) { return s.find(name)->id(); };
    // The ids of the layers op of the next batch; {-1} when it has none.
    const auto told = [&] {
        for (const auto& op : nlohmann::json::parse(engine.take_changes_json()))
            if (op[0] == 11) return std::vector<int>(op.begin() + 1, op.end());
        return std::vector<int>{-1};
    };
    const std::vector<int> untold{-1};
    EXPECT_EQ(told(), untold) << "a new scene starts with none open, as the page does";

    s.find("list")->set_active(true);
    EXPECT_EQ(told(), (std::vector<int>{id("list")}));
    s.find("counter")->set_text("2");
    EXPECT_EQ(told(), untold) << "nothing opened or closed";

    Node& first = build::window(canvas, "message", build::height::message);
    s.find("night")->set_active(true);  // opened after the message, and drawn beneath it
    EXPECT_EQ(told(), (std::vector<int>{id("list"), id("night"), first.id()}));

    Node& second = build::window(canvas, "message", build::height::message);
    s.put_away(first);
    EXPECT_EQ(told(), (std::vector<int>{id("list"), id("night"), second.id()}));
    ASSERT_EQ(s.bring_back(canvas, "message"), &first);
    EXPECT_EQ(told(), (std::vector<int>{id("list"), id("night"), second.id(), first.id()})) << "brought back on top";

    screen.set_active(false);  // hides what lies inside it too
    s.destroy(second);
    EXPECT_EQ(told(), (std::vector<int>{first.id()}));
    s.put_away(first);
    EXPECT_EQ(told(), (std::vector<int>{}));
    EXPECT_EQ(told(), untold);
}
}  // namespace

namespace {
// A panel marked to be built when the app is idle is built by the first idle call, hidden: its
// behaviours wake then and start only when it is first shown, which builds nothing again.
TEST_F(EngineTest, APanelBuiltWhenIdleIsBuiltHiddenAndStartsWhenShown) {
    int builds = 0;
    engine.add_scene("S", [&](Scene& s) {
        for (const char* name : {"map", "shop"}) {
            Node& pan = build::panel(s.root(), name, false);
            pan.build_on_first_show([&builds, name](Node& n) {
                ++builds;
                n.scene().add<Probe>(build::label(n, "inside"), std::string(name));
            });
            pan.build_when_idle();
        }
    });
    engine.load_scene("S");
    Scene& s = *engine.scene();
    log_.clear();
    s.find("shop")->set_active(true);  // shown first: built then, and passed over when idle
    engine.frame(0.016f);
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(engine.idle()) << "the map still waits";
    EXPECT_EQ(builds, 2);
    ASSERT_NE(s.find("map")->find("inside"), nullptr);
    EXPECT_FALSE(s.find("map")->active());
    EXPECT_FALSE(engine.idle());
    EXPECT_EQ(log_, (std::vector<std::string>{"shop.awake", "shop.shown", "shop.start", "map.awake"}));
    s.find("map")->set_active(true);
    engine.frame(0.016f);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(log_.back(), "map.start");
}
}  // namespace

namespace {
// Press handlers beyond the first and first-show builders are kept by the scene, not the node:
// they run in order, belong to their own node only, and go with it.
TEST_F(EngineTest, ExtraHandlersAndFirstShowBuildsBelongToTheirNode) {
    std::vector<std::string> ran;
    auto held = std::make_shared<int>(0);
    // The scene builder takes held by reference, so the engine's stored copy of the builder does
    // not raise the use count. Only the two lambdas that name held keep copies.
    engine.add_scene("S", [&](Scene& s) {
        Node& a = build::button(s.root(), "a", [&] { ran.push_back("a1"); });
        a.on_press([&] { ran.push_back("a2"); });
        a.on_press([&] { ran.push_back("a3"); });
        Node& b = build::button(s.root(), "b", [&] { ran.push_back("b1"); });
        b.on_press([&, held] { ran.push_back("b2"); });
        Node& lazy = build::panel(s.root(), "lazy", false);
        lazy.build_on_first_show([](Node& n) { build::label(n, "first"); });
        lazy.build_on_first_show([](Node& n) { build::label(n, "second"); });  // the newest counts
        Node& never = build::panel(s.root(), "never", false);
        never.build_on_first_show([held](Node& n) { build::label(n, "x"); });
    });
    engine.load_scene("S");
    Scene& s = *engine.scene();
    engine.press(s.find("a")->id());
    engine.press(s.find("b")->id());
    EXPECT_EQ(ran, (std::vector<std::string>{"a1", "a2", "a3", "b1", "b2"}));
    // Clears the handler given at creation as well as the two added later, so the next press adds
    // nothing to ran.
    s.find("a")->clear_press_handlers();
    engine.press(s.find("a")->id());
    EXPECT_EQ(ran.size(), 5u) << "cleared";

    Node& lazy = *s.find("lazy");
    // The children are built during this call, without a frame; showing the node again must not
    // add a second label.
    lazy.set_active(true);
    lazy.set_active(false);
    lazy.set_active(true);  // built once
    ASSERT_EQ(lazy.children().size(), 1u);
    EXPECT_EQ(lazy.children()[0]->name(), "second");

    s.destroy(*s.find("b"));
    // This node was never shown, so its builder never ran; what the builder captured still has to
    // be released with the node.
    s.destroy(*s.find("never"));
    engine.frame(0.01f);  // a collection
    EXPECT_EQ(held.use_count(), 1) << "what a dead node's handlers and builder held is let go";
}
}  // namespace

namespace {
// What happens inside a window put away stays there: the tree above it keeps its counts, so
// showing the screen still reaches the behaviours it holds.
TEST_F(EngineTest, ChangesInsideAWindowPutAwayLeaveTheTreeAsItWas) {
    engine.add_scene("S", [](Scene& s) {
        Node& canvas = build::panel(s.root(), "canvas");
        Node& screen = build::panel(canvas, "screen");
        s.add<Probe>(screen, "screen");
    });
    engine.load_scene("S");
    Scene& s = *engine.scene();
    Node& canvas = *s.find("canvas");
    Node& win = build::panel(canvas, "win");
    Node& row = build::panel(win, "row");
    s.add<Probe>(row, "row");
    engine.discard_changes();
    s.put_away(win);
    // Removing a behaviour's node here must not lower the counts of the canvas, which the window
    // has already left. Otherwise showing the canvas could pass over the screen's probe.
    s.destroy(row);  // while away
    engine.frame(0.01f);
    log_.clear();
    canvas.set_active(false);
    canvas.set_active(true);
    EXPECT_EQ(log_, (std::vector<std::string>{"screen.shown"}));
    s.add<Probe>(win, "late");  // while away: not shown
    engine.discard_changes();
    ASSERT_EQ(s.bring_back(canvas, "win"), &win);
    // There is no "late.start" because no frame has run since the window came back.
    EXPECT_EQ(log_, (std::vector<std::string>{"screen.shown", "late.awake", "late.shown"})) << "shown with the window";
}
}  // namespace

// Names asked in turn from neighbouring addresses each keep their one copy, and a text that
// comes again at a reused address is still told by its letters.
TEST(Names, StoredNameByTextNotByAddress) {
    static const char names[] = "im\0fon\0badges\0life_obj";
    const std::string_view im(names, 2), fon(names + 3, 3), badges(names + 7, 6), life(names + 14, 8);
    const std::string* first[] = {stored_name(im), stored_name(fon), stored_name(badges), stored_name(life)};
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(stored_name(im), first[0]);
        EXPECT_EQ(stored_name(fon), first[1]);
        EXPECT_EQ(stored_name(badges), first[2]);
        EXPECT_EQ(stored_name(life), first[3]);
    }
    EXPECT_EQ(*first[1], "fon");
    char reused[] = "im";
    EXPECT_EQ(stored_name(reused), first[0]);
    reused[1] = 'p';
    EXPECT_EQ(*stored_name(reused), "ip");
}

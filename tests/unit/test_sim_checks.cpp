// The simulator's rule checks: a step that keeps the rules counts its checks and breaks none; a
// step that breaks one is caught, whether or not anything else changed with it.
#include <algorithm>
#include <functional>

#include "sim/Checks.h"
#include "unit/game_fixture.h"

namespace {
class Sim_checks : public Game_test {
protected:
    void SetUp() override { House(); }
    // Day 1 of a house of eight with killers 3 and 5, person 0 murdered in the opening.
    void House() {
        Start_own(8, 2, 1.0f, true);
        Blank_people();
        Make_killers({3, 5});
        P(0).dead = true;
        D().kill_sus[0] = 0;
        D().skill_quan = {3, 3, 3, 3, 2};
        D().actions_last = 3;
        checks = Checks();
        checks.Begin(D(), I(), 7);
    }
    std::array<std::uint64_t, Checks::rule_count> Checked() const {
        std::array<std::uint64_t, Checks::rule_count> out{};
        for (std::size_t r = 0; r < out.size(); ++r) out[r] = checks.rules()[r].checked;
        return out;
    }
    std::array<std::uint64_t, Checks::rule_count> Broken() const {
        std::array<std::uint64_t, Checks::rule_count> out{};
        for (std::size_t r = 0; r < out.size(); ++r) out[r] = checks.rules()[r].broken;
        return out;
    }
    void Murder(int num) {
        P(num).dead = true;
        *std::find(D().kill_sus.begin(), D().kill_sus.end(), nobody) = num;  // the log's next entry
    }
    Checks checks;
};

// Each person's checks are counted whether they changed or not: the dead person's two (not
// back to life, nothing learned), then the step's own (the log and the dead agree, at most one
// murder, the day's count).
TEST_F(Sim_checks, A_step_that_keeps_the_rules_counts_every_check) {
    const auto begun = Checked();
    EXPECT_EQ(begun[Checks::victim], 1u);
    EXPECT_EQ(begun[Checks::one_murder], 1u);
    checks.After_step(D(), I());                  // nothing changed
    P(4).skill_use[1] = 1;                        // a living person changed
    P(6).emo_see = true;
    checks.After_step(D(), I());
    P(1).prison = true;                           // an arrest
    checks.After_step(D(), I());
    checks.After_step(D(), I());                  // nothing changed, one arrested
    const auto now = Checked();
    EXPECT_EQ(now[Checks::victim] - begun[Checks::victim], 4u * 2);
    EXPECT_EQ(now[Checks::one_murder] - begun[Checks::one_murder], 4u * 2);
    EXPECT_EQ(now[Checks::dead_unknown], 1u + 1 + 1 + 2);
    EXPECT_EQ(Broken(), (std::array<std::uint64_t, Checks::rule_count>{}));
    EXPECT_TRUE(checks.ok());
}

// The murdered is counted among the dead from the murder's own step on: that step checks the
// victim was innocent, the next ones that they stay dead and unknown.
TEST_F(Sim_checks, A_murder_adds_its_victim_to_the_checks) {
    P(1).prison = true;
    checks.After_step(D(), I());
    const auto before = Checked();
    D().day = 2;
    Murder(2);
    checks.After_step(D(), I());
    const auto murdered = Checked();
    EXPECT_EQ(murdered[Checks::victim] - before[Checks::victim], 1u + 1 + 1);         // 0 stays dead, 2 innocent, the log agrees
    EXPECT_EQ(murdered[Checks::dead_unknown] - before[Checks::dead_unknown], 2u);    // 0 and the arrested 1
    checks.After_step(D(), I());
    const auto after = Checked();
    EXPECT_EQ(after[Checks::victim] - murdered[Checks::victim], 2u + 1);             // 0 and 2 stay dead, the log agrees
    EXPECT_EQ(after[Checks::dead_unknown] - murdered[Checks::dead_unknown], 3u);
    EXPECT_TRUE(checks.ok()) << checks.first_fault();
}

TEST_F(Sim_checks, A_broken_rule_is_caught_with_its_person) {
    struct Case {
        const char* what;
        std::function<void()> step;
        Checks::Id rule;
        const char* fault;
    };
    const Case cases[] = {
        {"back to life", [&] { P(0).dead = false; }, Checks::victim, "person 0 came back to life"},
        {"a killer murdered", [&] { D().day = 2; Murder(3); }, Checks::victim, "person 3 was murdered though a killer"},
        {"the arrested murdered", [&] { P(2).prison = true; checks.After_step(D(), I()); D().day = 2; Murder(2); },
         Checks::victim, "person 2 was murdered though a killer"},
        {"a death off the log", [&] { P(4).dead = true; }, Checks::victim, "the murder log and the dead disagree"},
        {"two murders in a step", [&] { D().day = 3; Murder(1); Murder(2); }, Checks::one_murder, "2 murders in one step"},
        {"a murder by day", [&] { Murder(1); }, Checks::one_murder, "day 1 after 2 murders"},
        {"the dead's mood seen", [&] { P(0).emo_see = true; }, Checks::dead_unknown, "person 0 changed after leaving the game"},
        {"the arrested's evidence", [&] { P(6).prison = true; checks.After_step(D(), I()); P(6).suspected = 2; },
         Checks::dead_unknown, "person 6 changed after leaving the game"},
    };
    for (const Case& c : cases) {
        House();
        c.step();
        checks.After_step(D(), I());
        EXPECT_EQ(checks.rules()[c.rule].broken, 1u) << c.what;
        EXPECT_EQ(checks.first_fault(), std::string(checks.rules()[c.rule].name) + ": " + c.fault + " (house 7)") << c.what;
    }
}

TEST_F(Sim_checks, A_use_must_count_on_its_target) {
    D().actions_last = 2;
    D().skill_quan[1] = 2;
    P(4).skill_use[1] = 1;
    checks.After_use(D(), I(), 1, 4);
    EXPECT_EQ(checks.rules()[Checks::use_cost].broken, 0u);
    D().actions_last = 1;
    D().skill_quan[1] = 1;                        // the use is paid, but the person's count stays
    checks.After_use(D(), I(), 1, 4);
    EXPECT_EQ(checks.rules()[Checks::use_cost].checked, 2u);
    EXPECT_EQ(checks.rules()[Checks::use_cost].broken, 1u);
}

// The arrest that decides the game pays the reward with the verdict: the use costs no medals
// beyond it, and a medal more than the reward is still a broken rule.
TEST_F(Sim_checks, A_use_that_wins_pays_only_the_reward) {
    P(5).prison = true;
    checks.After_step(D(), I());
    const int medals = D().save.medal;
    I().Use_skill(4, &P(3));
    ASSERT_TRUE(I().Over());
    ASSERT_GT(D().rez_medals, 0);
    EXPECT_EQ(D().save.medal, medals + D().rez_medals);
    checks.After_use(D(), I(), 4, 3);
    EXPECT_EQ(checks.rules()[Checks::use_cost].broken, 0u) << checks.first_fault();

    House();
    P(5).prison = true;
    checks.After_step(D(), I());
    I().Use_skill(4, &P(3));
    D().save.medal += 1;
    checks.After_use(D(), I(), 4, 3);
    EXPECT_EQ(checks.rules()[Checks::use_cost].broken, 1u);
}

// The decided game is compared whole, with what no step check reads: the reward and the log.
TEST_F(Sim_checks, A_decided_game_must_not_change_at_all) {
    const Snapshot at_end = Snapshot::Of(D(), I());
    checks.After_decided(D(), I(), at_end);
    EXPECT_EQ(checks.rules()[Checks::decided].broken, 0u);
    D().rez_keys += 1;
    checks.After_decided(D(), I(), at_end);
    D().rez_keys -= 1;
    D().kill_motiv_see[0] = true;
    checks.After_decided(D(), I(), at_end);
    D().kill_motiv_see[0] = false;
    // Every fact of a person counts, the ones no step check reads too.
    P(2).suspected_pl = 2;
    checks.After_decided(D(), I(), at_end);
    P(2).suspected_pl = 0;
    P(4).conflict_see[1] = true;
    checks.After_decided(D(), I(), at_end);
    EXPECT_EQ(checks.rules()[Checks::decided].checked, 5u);
    EXPECT_EQ(checks.rules()[Checks::decided].broken, 4u);
}
}  // namespace

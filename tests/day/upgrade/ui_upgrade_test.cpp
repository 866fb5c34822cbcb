/*
 * Plays a game up to the upgrade screen and checks what its three cards offer, what a tap costs
 * and what is saved. Open brings up the screen on a given day, and Set then writes levels and
 * coins straight into the player's data, so a test can go through many situations on one screen.
 * Cards sums up the screen as a line of text, while the recorded events show what was paid and
 * raised, and in which order.
 */
#include "day/upgrade/ui_upgrade.h"

#include "day/day_camera.h"
#include "day/decorations/equipment.h"
#include "day/upgrade/ui_upgrade_button.h"
#include "engine/ui/text.h"
#include "sdk/local/ad_conditions.h"
#include "support/day_test.h"

namespace Pellbrook::Playtest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using Levels = std::array<int, 3>;

class UpgradeTest : public DayTest {
protected:
    void Open(Levels levels, int coins, int day = 2) {
        StartDays({DayOf({{"IsUpgradeDay", true}})}, day);
        ASSERT_TRUE(Game->PlayUntilState("UpgradeDay"));
        Screen = Scene::FindFirst<UIUpgrade>();
        Set(levels, coins);
    }

    // The levels stand in the order equipment, staff, attracting, here as in PlayersLevels and
    // Cards. The step afterwards gives the open screen a frame in which to take up the new data.
    void Set(Levels levels, int coins) {
        PlayerData& player = PlayerData::Data();
        std::tie(player.UpgradeEquipmentLevel, player.UpgradeStaffLevel, player.UpgradeAttractingLevel) =
            std::tuple_cat(levels);
        player.CoinCount = coins;
        Game->Step();
    }

    static Levels PlayersLevels() {
        const PlayerData& player = PlayerData::Data();
        return {player.UpgradeEquipmentLevel, player.UpgradeStaffLevel, player.UpgradeAttractingLevel};
    }

    /// Each card as its price, "ad" or its level text; in brackets when it is greyed out.
    std::string Cards() const {
        Lines cards;
        for (const auto& card : {Screen->_equipmentButton, Screen->_staffButton, Screen->_attractingButton}) {
            // An ad goes before a price. The level text is read when neither area is shown, which
            // is how a finished kind comes out as MAX.
            const std::string shown = card->_rewardArea->IsActive() ? "ad"
                                      : card->_costArea->IsActive() ? card->_costText->GetText()
                                                                    : card->_levelText->GetText();
            cards.push_back(card->_bgDisable->IsActive() ? "(" + shown + ")" : shown);
        }
        return cards[0] + " " + cards[1] + " " + cards[2];
    }

    Ref<UIUpgrade> Screen;
};

TEST_F(UpgradeTest, OffersAnAdOnlyForTheCheapestStepWhenItCannotBePaid) {
    struct Case {
        Levels Owned;
        int Coins;
        const char* Shown;
    };
    // With levels 2, 1, 1 the cheapest step is staff at 700. 500 coins cannot pay for it, so that
    // card turns into an ad; 700 are just enough and bring the price back. With 2, 3, 3 it is
    // equipment at 5280 that 5000 coins miss.
    const Case cases[] = {
        {{1, 1, 1}, 0, "FREE (700) (1500)"},
        {{2, 1, 1}, 500, "(5280) ad (1500)"},
        {{2, 1, 1}, 700, "(5280) 700 (1500)"},
        {{2, 1, 1}, 2000, "(5280) 700 1500"},
        {{2, 2, 1}, 0, "(5280) (3960) ad"},
        {{2, 3, 3}, 5000, "ad (10560) (7392)"},
        {{9, 10, 11}, 0, "(MAX) ad (MAX)"},
        {{9, 11, 11}, 0, "(MAX) (MAX) (MAX)"},
        {{9, 11, 11}, 9'000'000, "(MAX) (MAX) (MAX)"},
    };
    Open({1, 1, 1}, 0);
    for (const Case& each : cases) {
        Set(each.Owned, each.Coins);
        EXPECT_EQ(Cards(), each.Shown);
    }
    // The last case left 9,000,000 coins, so it is the level, not the price, that stops this tap.
    Game->TapButton("Staff");
    EXPECT_EQ(PlayersLevels(), (Levels{9, 11, 11}));
}

TEST_F(UpgradeTest, TheTuningCanWithholdTheOfferOnDayTwoAlone) {
    Tuning.DisableFirstUpgradeReward = 1;
    Open({2, 1, 1}, 0, 2);
    EXPECT_EQ(Cards(), "(5280) (700) (1500)");
    // The tuning is still set here; the day alone brings the ad back.
    Open({2, 1, 1}, 0, 3);
    EXPECT_EQ(Cards(), "(5280) ad (1500)");
}

TEST_F(UpgradeTest, TheHintPointsAtTheFreeFirstStepUntilItIsTaken) {
    Open({1, 1, 1}, 100);
    EXPECT_TRUE(Screen->_tutorial->IsActive());
    EXPECT_THAT(ShownTexts(), Contains("Start day 2"));

    Game->TapButton("Staff");
    Game->Wait(0.3f);
    EXPECT_THAT(ShownTexts(), Contains("Not enough coins"));
    EXPECT_EQ(PlayerData::Data().CoinCount, 100);

    Game->TapButton("Equipment");
    EXPECT_FALSE(Screen->_tutorial->IsActive());
    // The free step still reports a payment, of 0, and does so before the upgrade.
    EXPECT_THAT(TakeEvents({"reduce_money", "upgrade_"}),
                ElementsAre("reduce_money 0 upgrade_equipment", "upgrade_equipment 2"));
}

TEST_F(UpgradeTest, APaidUpgradeIsSavedAndRevealedAndNothingIsTakenMeanwhile) {
    Open({2, 1, 1}, 10000);
    Game->TapButton("Equipment");
    EXPECT_EQ(PlayerData::Data().CoinCount, 4720);
    // The 4720 coins left would pay for staff at 700, so this tap and the next come to nothing
    // because the reveal is still running.
    Game->TapButton("Staff");
    Game->TapButton("StartDay");
    Game->Wait(1);
    EXPECT_EQ(Spectator::DayState(), "UpgradeDay");
    EXPECT_THAT(TakeEvents({"reduce_money", "upgrade_"}),
                ElementsAre("reduce_money 5280 upgrade_equipment", "upgrade_equipment 3"));

    const auto isWash = [](const auto& piece) { return piece->_equipmentType == Day::EquipmentType::CarWash; };
    const auto pieces = Scene::FindAll<Day::Equipment>();
    const auto wash = std::ranges::find_if(pieces, isWash);
    ASSERT_NE(wash, pieces.end());
    EXPECT_LT(glm::distance(Scene::FindFirst<Day::DayCamera>()->_followTarget->Position(), (*wash)->GetPosition()), 2);

    Game->Restart();
    EXPECT_EQ(PlayersLevels(), (Levels{3, 1, 1}));
    EXPECT_EQ(PlayerData::Data().CoinCount, 4720);
}

TEST_F(UpgradeTest, AWatchedAdRaisesItsKindForNothingEvenIfTheOfferHasMovedOn) {
    Open({2, 1, 1}, 0);
    Game->TapButton("Staff");
    ASSERT_TRUE(Game->TapButton("AdClose"));
    ASSERT_TRUE(Game->TapButton("Staff"));
    EXPECT_EQ(PlayersLevels(), (Levels{2, 1, 1}));

    // With 800 coins the staff card could be paid for while the ad is still open. The reward must
    // hold all the same, and without a reduce_money event.
    Set({2, 1, 1}, 800);
    ASSERT_TRUE(Game->TapButton("AdCollect"));
    EXPECT_TRUE(WaitForButton("Staff"));
    EXPECT_THAT(TakeEvents({"reduce_money", "upgrade_"}), ElementsAre("upgrade_staff 2"));
    Game->Restart();
    EXPECT_EQ(PlayersLevels(), (Levels{2, 2, 1}));
    EXPECT_GE(PlayerData::Data().CoinCount, 800);
}

TEST_F(UpgradeTest, LeavingCallsOffAnAdThatHasNotComeYet) {
    Open({2, 1, 1}, 0);
    Service<Sdk::AdConditions>().LoadSeconds = 3;
    Game->TapButton("Staff");
    Game->TapButton("AdClose");
    Game->TapButton("Staff");
    // The day is started within half a second, well before the 3 s load is over. The 5 s wait then
    // outlasts the load, so an ad that was not called off would have come by the check.
    ASSERT_TRUE(Game->TapButton("StartDay", 0.5f));
    Game->Wait(5);
    EXPECT_THAT(ButtonNames(), Contains("Start"));
}

} // namespace
} // namespace Pellbrook::Playtest

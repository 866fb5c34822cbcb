#pragma once

#include "core/level/game_data.h"
#include "day/day_flow.h"
#include "day/earning_system.h"
#include "engine/tasks/ready_ahead.h"

namespace Pellbrook {
class UIUpgrade;
class UIVipCustomer;
namespace Visitor {
class VisitorGameController;
}
} // namespace Pellbrook

namespace Pellbrook::Day {

class DayCamera;
class DecorationSystem;
class HomeController;
class UIFReward;

struct DayControllerFields {
    Ref<HomeController> _homeController;
    Ref<DecorationSystem> _decorationSystem;
    Ref<DayTransition> _dayTransition;
    Ref<DayCamera> _dayCamera;
    Ref<UIUpgrade> _uiUpgrade;
    Ref<UIFReward> _uiFReward;
    Ref<UIVipCustomer> _uiVipCustomer;
};

/// The game's main loop. It plays one day after another: upgrades, visitors, home, the levels and the day's end.
class DayController : public Authored<DayControllerFields> {
public:
    enum class State { DayStart, FirstDay, UpgradeDay, Visitor, Home, DayFlow, DayCompleted };

    /// The state last entered, whose entry may still be running; nothing before the first frame.
    std::optional<State> EnteredState() const { return _enteredState; }

    /// The day being played. The player's record runs one ahead while a day's end is shown.
    int DayNumber() const { return _day; }

private:
    using VisitorRef = Ref<Pellbrook::Visitor::VisitorGameController>;

    /// What the player has just seen, which decides how a visitor comes in.
    enum class Arrival { OpensTheDay, AfterUpgrade, AfterVip };

    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void registerStates();
    DayDataPtr getDayData(int day) const;

    void enterDayStart();
    void readyVisitors();
    void readyFirstLevel();
    Task<> enterFirstDay();
    Task<> enterUpgradeDay();

    Task<> enterVisitor();
    Task<bool> receiveVip(Arrival arrival);
    Task<VisitorRef> execVisitor(std::shared_ptr<const VisitorData> visitorData, Arrival arrival);

    void enterHome();
    void updateHome();
    void enterDayFlow();
    void onLevelStart(int level);
    void sendWaitingVisitorAway();
    void updateDayFlow();

    Task<> enterDayCompleted();
    Task<> showResult(int completedDay);
    Task<> offerFReward(FReward::FRewardType type);

    SimpleStateMachineAsync<State> _stateMachine{Lifetime()};
    std::optional<State> _enteredState;
    std::optional<Day::DayFlow> _dayFlow;
    /// The day's visitor whose car no level takes over, standing at home until the levels begin.
    VisitorRef _waitingVisitor;
    int _day = 0;
    DayDataPtr _dayData;
    std::shared_ptr<DayCustomize> _dayCustomize;
    std::optional<GameData> _gameData;
    EarningSystem _earningSystem;
    /// The day's visitors, modelled while the day's end or home's first frames show, and held until the day's levels
    /// begin.
    ReadiedModels _readiedVisitors;
    /// The day's first level, modelled while home shows, and handed to the day's flow.
    ReadiedModels _readiedFirstLevel;
};

} // namespace Pellbrook::Day

/*
 * Runs the game as a state machine that goes round once a day: an opening, home, the levels, then
 * the day's end, which leads to the next day's start. Most entries are coroutines that wait for
 * cameras, visitors and screens and then choose the next state, while home and the levels are
 * polled each frame until they report completion. The day's record and its customization are
 * renewed at the day's start, filled in by the visitors and handed to the flow that plays the
 * levels. Models for visitors and the first level are readied ahead and kept in members until they
 * are needed.
 */
#include "day/day_controller.h"

#include "core/level/evaluation.h"
#include "core/level/global_object_manager.h"
#include "core/localization/localization_manager.h"
#include "core/save/player_data.h"
#include "day/day_camera.h"
#include "day/day_transition.h"
#include "day/decorations/decoration_system.h"
#include "day/home/home_controller.h"
#include "day/home/ui_freward.h"
#include "day/screens/ui_manager.h"
#include "day/screens/ui_vip_customer.h"
#include "day/upgrade/ui_upgrade.h"
#include "day/visitor/visitor_game_controller.h"
#include "day/visitor/visitor_readying.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_readying.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/device/native_utils.h"
#include "services/tuning/remote_config_manager.h"

namespace Pellbrook::Day {
namespace {

constexpr float PauseBeforeLevels = 1;
constexpr float ArrivalSeconds = 2;
constexpr float ShortArrivalSeconds = 1;
constexpr float ExitSeconds = 1;
constexpr float PauseBeforeConfetti = 0.2f;
constexpr float PauseBeforeReview = 1.5f;
const Vec3 FRewardLightAngles{-130, 80, -75};

DayCustomer customerOf(const VisitorData& visitor) {
    return {.Car = visitor.CarSkinId, .Customer = visitor.CustomerSkinId};
}

// Compares for equality, so the dialog comes after one configured day only; on other days this
// ends without the pause.
Task<> showReviewIfDue(int completedDay) {
    if (completedDay == RemoteConfigManager::LoadRemoteData().ReviewDialogDay) {
        co_await Delay(PauseBeforeReview);
        NativeUtils::OpenReviewDialog("", Localize("REVIEW_TITLE"), Localize("REVIEW_MESSAGE"), Localize("REVIEW_YES"),
                                      Localize("REVIEW_NO"));
    }
}

// A remote value of 0 switches these offers off, and a type already in the player's unlocked list
// is not offered again.
bool shouldShowFReward(FReward::FRewardType type) {
    return type != FReward::FRewardType::None && RemoteConfigManager::LoadRemoteData().FReward != 0 &&
           std::ranges::count(PlayerData::Data().UnlockedFRewards, type) == 0;
}

} // namespace

void DayController::OnFirstFrame() {
    AdManager::Instance().Initialize();
    // Must come before the first state change, because entering the day's start looks the day up
    // in this data.
    _gameData = GameData::ParseGameData(RemoteConfigManager::LoadRemoteData().GameData);
    _uiVipCustomer->Hide();
    _decorationSystem->Refresh();
    _homeController->Setup(_decorationSystem);
    registerStates();
    _stateMachine.ChangeState(State::DayStart, true);
}

void DayController::OnUpdate() {
    _stateMachine.Update(Time::Delta());
    _earningSystem.Proceed(Time::Delta());
}

void DayController::OnDestroy() {
    UIManager::Reset();
}

void DayController::registerStates() {
    // Wraps each entry so that the state is noted before the entry runs, and so shows while a
    // coroutine entry still waits. The entry's own result is passed on, which lets plain and
    // coroutine entries share this one helper.
    const auto add = [this](State state, auto enter, UpdateAction update = {}) {
        const auto noteAndEnter = [this, state, enter] {
            _enteredState = state;
            return (this->*enter)();
        };
        _stateMachine.RegisterAction(state, noteAndEnter, std::move(update));
    };
    add(State::DayStart, &DayController::enterDayStart);
    add(State::FirstDay, &DayController::enterFirstDay);
    add(State::UpgradeDay, &DayController::enterUpgradeDay);
    add(State::Visitor, &DayController::enterVisitor);
    add(State::Home, &DayController::enterHome, [this](float) { updateHome(); });
    add(State::DayFlow, &DayController::enterDayFlow, [this](float) { updateDayFlow(); });
    add(State::DayCompleted, &DayController::enterDayCompleted);
}

DayDataPtr DayController::getDayData(int day) const {
    return DayData::GetDayData(_gameData->EntryOfDay(day).Name);
}

/// The visitors arrive in home's first frames, or after the upgrade screen. What the day's end or the start-up screen
/// readied is met in the cache, and not modelled again.
void DayController::readyVisitors() {
    _readiedVisitors = ReadiedModels(Visitor::VisitorModelsOf(*_dayData));
}

void DayController::enterDayStart() {
    GlobalObjectManager::Instance().DestroyAll();
    // The result screen and the roadmap have shown, or were passed by: what was readied for them and is left would
    // otherwise lie aside for the rest of the run.
    CanvasReadying::Forget();
    sendWaitingVisitorAway();
    _day = PlayerData::Data().CurrentDay;
    _dayData = getDayData(_day);
    // A fresh object for each day, so that yesterday's customer does not carry over. It has to
    // exist before the visitors fill it in and the first level is readied from it.
    _dayCustomize = std::make_shared<DayCustomize>();
    readyVisitors();
    _dayTransition->SetupDay();
    _dayCamera->Reset();
    AnalyticsManager::Instance().LogDayStart(_day);
    UIManager::GetUIConfetti()->Disable();
    UIManager::GetInGameBuilder().SetDay(_day).Show();
    _decorationSystem->Refresh();
    _homeController->SetActive(true);

    const State opening = _dayData->IsUpgradeDay ? State::UpgradeDay : State::Visitor;
    // Day 1 takes its own opening whatever its record says, so neither the upgrade screen nor a
    // visitor comes that day.
    _stateMachine.ChangeState(_day == 1 ? State::FirstDay : opening, true);
}

Task<> DayController::enterFirstDay() {
    // This path goes to the levels without entering home, which readies the first level on other
    // days.
    readyFirstLevel();
    // Not awaited: the levels follow after the pause below, whether or not the camera has arrived.
    _dayCamera->TransitToUpgradeAsync().Forget();
    co_await Delay(PauseBeforeLevels);
    _stateMachine.ChangeState(State::DayFlow);
}

Task<> DayController::enterUpgradeDay() {
    _dayCamera->TransitToUpgradeAsync().Forget();
    co_await _uiUpgrade->ShowAsync(true, _day);
    co_await WaitUntil([this] { return _uiUpgrade->CanClose; });
    // Left to close by itself, so the visitor's arrival starts while the screen is still going
    // away.
    _uiUpgrade->HideAsync().Forget();
    _stateMachine.ChangeState(State::Visitor);
}

Task<> DayController::enterVisitor() {
    // Decides both the camera's path and the way the visitor comes in. When a VIP has been turned
    // down it changes to AfterVip below, so the ordinary visitor then arrives the short way, with
    // the camera already at home.
    Arrival arrival = _dayData->IsUpgradeDay ? Arrival::AfterUpgrade : Arrival::OpensTheDay;
    if (_dayData->VipData) {
        // An accepted offer settles the day's customer: the ordinary visitor does not come, home
        // is not entered, and the levels begin after the pause.
        if (co_await receiveVip(arrival)) {
            co_await Delay(PauseBeforeLevels);
            _stateMachine.ChangeState(State::DayFlow);
            co_return;
        }
        arrival = Arrival::AfterVip;
    }
    if (_dayData->VisitorData) {
        const VisitorRef visitor = co_await execVisitor(_dayData->VisitorData, arrival);
        // Set before home is entered, since home's entry readies the first level with this
        // customer where the level has none of its own.
        _dayCustomize->SetCustomer(customerOf(*_dayData->VisitorData));
        if (_dayData->VisitorData->RegisterCustomerCarToGlobalObject) {
            // Registration needs the visitor's object, so it comes before the destruction.
            visitor->RegisterGlobalObjectIfNeed();
            visitor->Object()->Destroy();
        } else {
            // A car that no level takes over would vanish the moment it has greeted, bubble and all. It waits at
            // the pump with its bubble instead, and leaves with the home view when the day's first level starts.
            _waitingVisitor = visitor;
        }
    } else {
        // No arrival brings the camera home, and it may still show the upgrade view.
        _dayCamera->TransitToHomeAsync().Forget();
    }
    _stateMachine.ChangeState(State::Home);
}

/// True when the player has taken the offer.
Task<bool> DayController::receiveVip(Arrival arrival) {
    const VisitorRef vip = co_await execVisitor(_dayData->VipData, arrival);
    // Worked out once, so the sum shown in the offer is the sum paid when it is taken.
    const int coins = EarningSystem::CalcVipRevenue();
    const bool isAccepted = co_await _uiVipCustomer->ShowAsync(coins);
    if (isAccepted) {
        _dayCustomize->SetCustomer(customerOf(*_dayData->VipData));
        vip->RegisterGlobalObjectIfNeed();
        PlayerData::Data().AddCoins(coins);
    } else {
        // A refused VIP is seen leaving first; the object is destroyed only when that has ended.
        co_await vip->PlayExiting(ExitSeconds);
    }
    vip->Object()->Destroy();
    co_return isAccepted;
}

Task<DayController::VisitorRef> DayController::execVisitor(std::shared_ptr<const VisitorData> visitorData,
                                                           Arrival arrival) {
    const VisitorRef visitor =
        visitorData->LevelControllerPrefab.Instantiate()->Get<Pellbrook::Visitor::VisitorGameController>();
    // The visitor is given its record before it is activated, and its own camera is switched off,
    // because the day's camera rig shows the arrival.
    visitor->Wake(visitorData, nullptr);
    visitor->SetActive(true);
    visitor->DisableCamera();

    const bool isOnFoot = visitorData->CarSkinId == CarSkinId::None;
    // Set before any move to home, which picks between the two home cameras by this flag.
    _dayCamera->IsCustomerOnly = isOnFoot;
    // The arrival starts here and runs on while the camera moves; it is only awaited later. With
    // an arrival of 2 seconds and a blend of 1.5, both are over after 2 seconds, not 3.5. A
    // visitor on foot walks in at full length even after a VIP.
    const Task<> run = isOnFoot                       ? visitor->PlayWalk(ArrivalSeconds)
                       : arrival == Arrival::AfterVip ? visitor->PlayComingShort(ShortArrivalSeconds)
                                                      : visitor->PlayComing(ArrivalSeconds);
    // A visitor who opens the day is watched from the visitor view until the arrival ends, and
    // only then does the camera go home. Otherwise the camera goes home while the visitor comes
    // in.
    if (arrival == Arrival::OpensTheDay) {
        co_await _dayCamera->TransitToVisitorAsync();
        co_await run;
        co_await _dayCamera->TransitToHomeAsync();
    } else {
        co_await _dayCamera->TransitToHomeAsync();
        co_await run;
    }
    // The greeting waits for both the arrival and the camera, so it plays in the home view.
    co_await (isOnFoot ? visitor->PlayTalk() : visitor->PlayHello());
    co_return visitor;
}

/// Home shows for seconds before the first level begins, the first day's opening view for one. Begun after the
/// visitors' arrival, the work does not compete with it for the processor.
void DayController::readyFirstLevel() {
    _readiedFirstLevel = DayFlow::ReadyFirstLevel(*_dayData, *_dayCustomize);
}

void DayController::enterHome() {
    readyFirstLevel();
    _homeController->SetDayData(_dayData, _day);
    _homeController->SetActive(true);
    _homeController->GetMainCamera()->SetEnabled(true);
    _homeController->Begin();
}

void DayController::updateHome() {
    // Home follows the same contract as a level, so its completion is asked for in the same way.
    if (_homeController->IsLevelCompleted()) {
        _stateMachine.ChangeState(State::DayFlow);
    }
}

void DayController::enterDayFlow() {
    // The visitors have come by now: what they show holds their models.
    _readiedVisitors = {};
    // The readied models move into the flow, which holds them until the first level begins.
    _dayFlow.emplace(_dayData, _dayCustomize, _dayTransition, _homeController, std::move(_readiedFirstLevel));
    // The subscriptions belong to the flow, and so end with the day.
    const Ref<Owner> flow = &*_dayFlow;
    _dayFlow->OnLevelStart.Subscribe(flow, [this](int level) { onLevelStart(level); });
    _dayFlow->OnLevelComplete.Subscribe(
        flow, [this](int level) { AnalyticsManager::Instance().LogLevelComplete(_day, level); });
    _dayFlow->OnLevelFailed.Subscribe(flow,
                                      [this](int level) { AnalyticsManager::Instance().LogLevelFailed(_day, level); });
    // Comes after the subscriptions, so that no event of the flow goes by unheard.
    _dayFlow->Start();
}

void DayController::onLevelStart(int level) {
    // The counter starts at 1 and grows with each stage. A retry emits the same number again, so a
    // failed first level passes here once more.
    if (level == 1) {
        Evaluation::DayStart();
    }
    AnalyticsManager::Instance().LogLevelStart(_day, level);
    AdManager::Instance().SetDayAndLevel(_day, level);
    // The flow emits a level's start only when the transition to it is over, so home stays in
    // sight during a camera flight and is hidden once the level has the view.
    _homeController->SetActive(false);
    sendWaitingVisitorAway();
}

void DayController::sendWaitingVisitorAway() {
    // Often there is nobody to send away, as this is called at each level's start and each day's
    // start.
    if (_waitingVisitor) {
        _waitingVisitor->Object()->Destroy();
    }
    _waitingVisitor = {};
}

void DayController::updateDayFlow() {
    _dayFlow->Update();
    if (_dayFlow->IsCompleted()) {
        _stateMachine.ChangeState(State::DayCompleted);
    }
}

Task<> DayController::enterDayCompleted() {
    co_await AdManager::Instance().ShowInterstitialAsync();
    const int completedDay = PlayerData::Data().CurrentDay;
    // Day 7 leads to 8; at the largest int the number stays as it is instead of overflowing.
    const int nextDay = completedDay + (completedDay < std::numeric_limits<int>::max() ? 1 : 0);
    AnalyticsManager::Instance().LogDayComplete(completedDay);
    // Moved on and saved before the result and roadmap show, so a player who quits there comes
    // back to the next day. From here on the completed day must be taken from the local, not from
    // the record.
    PlayerData::Data().CurrentDay = nextDay;
    PlayerData::Data().SaveOrPlayOn();
    _readiedVisitors = ReadiedModels(Visitor::VisitorModelsOf(*getDayData(nextDay)));

    // The roadmap is made and laid out now, hidden, so that its pictures are painted a few a frame while the result
    // screen shows, and its first frame is like the next.
    const int roadmapHead = (completedDay - 1) % UIRoadmap::Count;
    if (RemoteConfigManager::LoadRemoteData().Roadmap > 0) {
        const Ref<UIRoadmap> roadmap = UIManager::GetUIRoadmap();
        // Days count from 1 and heads from 0, and the heads repeat: with a count of 5, days 1 and
        // 6 would both give head 0.
        roadmap->SetHead(roadmapHead);
        CanvasReadying::Ready(*roadmap->Object());
    }

    // Each branch asks for the review itself, so a skipped result screen does not skip the review.
    co_await (_dayCustomize->IsResultSkipped() ? showReviewIfDue(completedDay) : showResult(completedDay));
    if (RemoteConfigManager::LoadRemoteData().Roadmap > 0) {
        const Ref<UIRoadmap> roadmap = UIManager::GetUIRoadmap();
        roadmap->SetHead(roadmapHead);
        co_await roadmap->ShowAsync(Lifetime());
    }
    PlayerData::Data().SaveOrPlayOn();

    // The offer comes from the record of the day about to begin, not of the one just played.
    co_await offerFReward(getDayData(nextDay)->FRewardType);
    PlayerData::Data().SaveOrPlayOn();
    // Destroying the flow destroys its last level, which therefore stays behind the result, the
    // roadmap and the offer until all of them are done.
    _dayFlow.reset();
    _stateMachine.ChangeState(State::DayStart, true);
}

Task<> DayController::showResult(int completedDay) {
    co_await Delay(PauseBeforeConfetti);
    // The confetti starts before the review and the result screen and is switched off only after
    // both.
    UIManager::GetUIConfetti()->PlayBig();
    co_await showReviewIfDue(completedDay);
    co_await UIManager::UICompleteCommonController()->ShowAsync(Localize("RESULT_WIN"),
                                                                EarningSystem::CalcCompleteRevenue());
    // At once, since the roadmap is where players quit.
    PlayerData::Data().SaveOrPlayOn();
    UIManager::GetUIConfetti()->Disable();
    UIManager::GetInGameBuilder().Hide();
}

Task<> DayController::offerFReward(FReward::FRewardType type) {
    if (shouldShowFReward(type)) {
        // Kept in a named local so that the light stays turned while the screen shows; leaving the
        // block turns it back.
        const auto turnedLight = _dayTransition->RotateLightTemporary(FRewardLightAngles).Scoped();
        co_await _uiFReward->ShowAsync(type);
    }
}

} // namespace Pellbrook::Day

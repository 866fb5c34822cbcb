#include "engine/physics/collider.h"
#include "forecourt/changetire/change_tire_game_controller.h"
#include "forecourt/changetire/inner/put_on_tire_game.h"
#include "forecourt/changetire/inner/take_off_slide_tire_game.h"
#include "forecourt/changetire/inner/take_off_tire_game.h"
#include "forecourt/changetire/nut.h"
#include "forecourt/changetire/put_on_tire.h"
#include "forecourt/changetire/take_off_slide_tire.h"
#include "forecourt/changetire/take_off_tire.h"
#include "forecourt/changetire/tool.h"
#include "playtest/finger.h"
#include "playtest/players/player_table.h"

namespace Pellbrook::Playtest {
namespace {

using namespace ChangeTire;
namespace TireGames = ChangeTire::Inner;

const Vec2 FingerPlace{540, 760};
/// A hand that guides a tool: slower than a flick, and it gives up on a miss.
constexpr float GuidingSpeed = 700;
constexpr float GiveUpSeconds = 4;
constexpr float WigglePixels = 2;
constexpr float SlideDrag = 260;
constexpr float SlideSpeed = 600;

/// A nut on the wheel that the wrench can still catch.
Ref<Nut> nextNut(ObjectRef wheel) {
    for (const Ref<Nut>& nut : wheel->GetAllInChildren<Nut>()) {
        if (nut->Object()->Parent() == wheel && nut->_collider->IsEnabled()) {
            return nut;
        }
    }
    return {};
}

/// Carries the wrench's tip onto the nut, watching it as it goes, until the wrench flies onto it by itself.
Task<> guideWrench(Ref<Tool> tool, Ref<Nut> nut) {
    const Ref<ToolMover> mover = tool->Mover();
    const ObjectRef tip = tool->RayCaster()->_rayPoint;
    co_await Finger::Press(FingerPlace);
    float elapsed = 0;
    float wiggle = WigglePixels;
    while (mover->CanTouch && elapsed < GiveUpSeconds) {
        const Vec3 miss = nut->Object()->Position() - tip->Position();
        Vec2 pixels{-miss.x * ToolTouchArea::PixelsPerMetre, miss.y * ToolTouchArea::PixelsPerMetre};
        // On the nut already: a hand keeps moving a little until the wrench takes it.
        if (glm::length(pixels) < WigglePixels) {
            pixels = {wiggle, 0};
            wiggle = -wiggle;
        }
        co_await Finger::StepTowards(Finger::Position() + pixels, GuidingSpeed);
        elapsed += Time::Delta();
    }
    co_await Finger::Release();
}

Task<> useWrench(Ref<Tool> tool, ObjectRef wheel) {
    // A nut that is still sliding away keeps the wrench from catching the next.
    if (!tool->Object()->IsActive() || !tool->Mover()->CanTouch || tool->Mover()->Target) {
        co_return;
    }
    if (const Ref<Nut> nut = nextNut(wheel)) {
        co_await guideWrench(tool, nut);
    }
}

Task<> slideWheelOff(Ref<TireGames::TakeOffSlideTireGame> game) {
    const Ref<TakeOffSlideTire> wheel = game->_takeOffTire;
    if (wheel->IsSlideFrontEnd || !game->_touchArea->OnTouch.HasSubscribers()) {
        co_return;
    }
    const Vec2 from = ScreenPointOf(wheel->_model);
    co_await Finger::Drag(from, from - Vec2(0, SlideDrag), SlideSpeed);
}

Task<> changeTire(Ref<ChangeTireGameController> level) {
    const Ref<TireGames::InnerGame> game = level->CurrentGame;
    if (!game) {
        co_return;
    }
    if (const auto takeOff = game.As<TireGames::TakeOffTireGame>()) {
        co_await useWrench(takeOff->_tool, takeOff->_takeOffTire->_model);
    } else if (const auto putOn = game.As<TireGames::PutOnTireGame>()) {
        co_await useWrench(putOn->_tool, putOn->_putOnTire->_model);
    } else if (const auto slide = game.As<TireGames::TakeOffSlideTireGame>()) {
        co_await slideWheelOff(slide);
    }
}

} // namespace

void AddChangeTirePlayer(PlayerTable& table) {
    table.Add(changeTire);
}

} // namespace Pellbrook::Playtest

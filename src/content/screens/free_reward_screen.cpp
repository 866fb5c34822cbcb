/*
 * Builds the screen that offers a free feature: a stage with its own camera and backdrop, a
 * turntable with one model for each offer, and an overlay with the title and buttons. The models
 * start inactive and are listed in settings with their type and ad placement, from which
 * `UIFReward` can pick one to show. Showing a model also shows its caption and sets off its
 * spring.
 */
#include "content/levels/level_kit.h"
#include "content/models/features/feature_models.h"
#include "content/screens/home_screens.h"
#include "content/screens/widgets.h"
#include "content/ui/ornament_sprites.h"
#include "core/localization/localization_manager.h"
#include "day/home/ui_freward.h"
#include "engine/tween/tween.h"

namespace Pellbrook::Content {
namespace {

using FReward::FRewardType;

const Vec3 StagePosition{0, 0, -2000};
/// Seen this way, the light as the day controller turns it for the offer comes over the left shoulder.
constexpr float StageYaw = 80;
const View StageView{{0, 0.2f, 0}, 22, 180, 43, 34};
/// The turntable brings a model's front past the camera in the first seconds.
constexpr float ModelYaw = 80;

struct Feature {
    FRewardType Type;
    const char* NameKey;
    const char* Placement;
};

// The size is part of the type: a sixth offer needs the 5 raised, while a larger number without an
// entry would leave null strings.
constexpr std::array<Feature, 5> Offers{{
    {FRewardType::ConvenienceStore, "FREWARD_STORE", "freward_store"},
    {FRewardType::CarWash, "FREWARD_CAR_WASH", "freward_car_wash"},
    {FRewardType::DeepClean, "FREWARD_DEEP_CLEAN", "freward_deep_clean"},
    {FRewardType::ChangeTire, "FREWARD_CHANGE_TIRE", "freward_change_tire"},
    {FRewardType::RepairCar, "FREWARD_REPAIR", "freward_repair"},
}};

struct OfferedModelFields {
    ObjectTemplate _diorama;
};

/// Builds its diorama when it is first shown, since most runs see none, and lets it spring up.
class OfferedModel : public Authored<OfferedModelFields> {
    void OnCreate() override { _shown = _diorama.Instantiate(Object()); }

    // Runs each time the model is shown, and relies on `OnCreate` having filled `_shown`. Scale
    // restarts at 0.2 and overshoots 1 slightly before it settles.
    void OnEnable() override {
        constexpr float SpringSeconds = 0.5f;
        _shown->SetLocalScale(0.2f);
        Tween::Scale(_shown, 1, SpringSeconds).Eased(Ease::OutBack);
    }

    ObjectRef _shown;
};

Day::UIFReward::Setting addOffer(Builder turntable, const Feature& feature) {
    // Made inactive before the component is added; otherwise each diorama would be built together
    // with the screen.
    const Builder model = turntable.Child(EnumName(feature.Type)).Turned({0, ModelYaw, 0}).Inactive();
    model.Add<OfferedModel>({{"Diorama", [type = feature.Type](Builder root) { Features::BuildDiorama(root, type); }}});
    // A child of the model, so the name appears and goes with it and needs no switching of its
    // own.
    const UiBuilder caption = OverlayCanvas(model.Child("Caption"), CanvasOrder::Screen);
    PopsIn(caption.Child("Name").Place({0, -420}, {960, 110}), 0.25f)
        .Says(Localize(feature.NameKey), TextStyles::Title.Sized(80).OnOneLine());
    return {feature.Type, feature.Placement, model};
}

/// It hangs behind the turntable, where an overlay cannot be, and is as large as the tallest screen.
void addBackdrop(Builder camera) {
    constexpr float Distance = 56;
    const Vec2 size(1200, 2800);
    // The view's height at this distance, divided by the 1920 units of the layout, so that the
    // backdrop's units match the screen's. With a field of view of 30 degrees, 56 m away, the view
    // is about 30 m high: 0.0156 m a unit, and 1200 units come to about 18.8 m.
    const float metresPerUnit = 2 * Distance * std::tan(Radians(StageView.FieldOfView / 2)) / 1920;
    const UiBuilder backdrop = WorldCanvas(camera.Child("Backdrop").At({0, 0, Distance}), size, size.x * metresPerUnit);
    backdrop.Shows(nullptr, Color::Hex(0x3B32B4));
    backdrop.Child("Glow").Place({0, 60}, Vec2(2300)).Shows(Sprites::Glow(), Color::Hex(0x7FA8FF, 0.9f));
    SunRays(backdrop.Child("Sun").Place({0, 60}, Vec2(2300)), Color::Hex(0xDDF0FF, 0.55f));
}

} // namespace

Ref<Day::UIFReward> FreeRewardScreen(Builder root) {
    const Builder stage = root.Child("Stage").At(StagePosition).Turned({0, StageYaw, 0});
    // Hung on the camera's own object, the backdrop keeps its place in the picture wherever the
    // camera goes.
    addBackdrop(LevelCamera(stage, StageView, {._fog = FogRange{200, 400}})->Object());
    const Builder turntable = stage.Child("Turntable");
    std::vector<Day::UIFReward::Setting> settings;
    for (const Feature& feature : Offers) {
        settings.push_back(addOffer(turntable, feature));
    }

    const UiBuilder screen = OverlayCanvas(root.Child("Ui"), CanvasOrder::Screen).CatchesPointer();
    Ribbon(PopsIn(screen.Child("Title").Place({0, 640}, {1000, 160})), Anchor::Center, {0, 0},
           Localize("FREWARD_TITLE"));
    Twinkles(screen, {{-420, 330}, {390, 400}, {470, -250}, {-460, -280}, {-150, 450}});
    // The outer object pops in and the inner one pulses, so the two animations do not work on the
    // same object.
    const UiBuilder unlock = PopsIn(screen.Child("Buttons").Place({0, -620}, ButtonSizes::Wide), 0.35f)
                                 .Child("Unlock")
                                 .Place({0, 0}, {620, 190});
    Pulses(GlossyButton(unlock, {.LabelKey = "FREWARD_UNLOCK", .ShowsAdBadge = true}), 0.04f);
    return root.Add<Day::UIFReward>({
        ._rewardButton = RewardButton(unlock),
        ._closeButton = FadesIn(TextButton(screen.Child("MaybeLater").Place({0, -820}, {640, 100}), "FREWARD_DECLINE")),
        ._modelContainer = turntable,
        ._settings = std::move(settings),
    });
}

} // namespace Pellbrook::Content

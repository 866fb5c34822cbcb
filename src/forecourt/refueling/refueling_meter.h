#pragma once

#include "core/actors/emoji_type.h"
#include "core/game.h"

namespace Engine {
class Image;
class RectTransform;
} // namespace Engine

namespace Pellbrook {
class RefuelingData;
}

namespace Pellbrook::Refueling {

struct RefuelingMeterFields {
    Ref<Image> _gauge;
    Ref<Image> _arrow;
    // The fill amount of each band's image is that band's upper end.
    Ref<Image> _badRange;
    Ref<Image> _goodRange;
    Ref<Image> _greatRange;
};

/// The half-circle gauge, which fills while the fuel runs.
class RefuelingMeter : public Authored<RefuelingMeterFields> {
public:
    static constexpr float ArrowDegreeMin = 90;
    static constexpr float ArrowDegreeMax = -90;
    static constexpr float StartFill = 0.1f;

    /// A new fill inside the top band is shown.
    Subject<> OnGaugeGreat;
    ReactiveProperty<float> GaugeFill;
    /// The fuel runs.
    bool IsPlay = false;
    /// It has not slid in yet, and cannot be started.
    bool IsPreparing = true;

    void Init(const RefuelingData& data);
    /// Puts it above the screen.
    void Reposition();
    void ResetMeter();
    /// Slides it in, and calls back shortly before it has arrived.
    Task<> Show(std::function<void(Ref<RefuelingMeter>)> callback);

    void Play();
    /// The next `Play` goes on from here.
    void Stop() { IsPlay = false; }

    bool IsOverflow() const { return GaugeFill.Value() >= 1; }
    /// `Star` in the top band, `Smile` in the lowest, and otherwise `Angly`. A band's upper end belongs to it.
    EmotionType GetResult() const;

private:
    /// How far one filling has come. It advances only in the frames in which the fuel runs.
    struct Filling {
        bool HasBegun = false;
        float Seconds = 0;
        float SecondsSinceTick = 0;
    };

    void OnFirstFrame() override;
    void OnUpdate() override;

    void advance(Filling& filling);
    void SetGaugeAmount(float fill);
    bool isGreat(float fill) const;

    Ref<RectTransform> SelfTransform;
    float AnimTime = 2;
    float VibrateInterval = 0.04f;
    std::optional<Filling> MeterAnim;
    Subscription _display;
};

} // namespace Pellbrook::Refueling

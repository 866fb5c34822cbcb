#include "content/levels/store_till/change_fan.h"

#include "engine/runtime/time.h"
#include "shop/store/pos/change_conuter.h"

namespace Pellbrook::Content::StoreTill {
namespace {

/// Far enough apart that the value in the middle of a bill clears the next one.
constexpr float WidestStep = 0.125f;
/// The most that a whole fan spreads, from its first face to its last.
constexpr float WidestFan = 0.5f;
/// How quickly a face slides to its place once its bill has landed.
constexpr float SlideSpeed = 0.9f;
/// A landed face lies this much higher, above the mat's word, which the first bill would otherwise lie under.
constexpr float FaceLift = 0.005f;
/// A bill nearer than this to a place on the counter has landed there.
constexpr float RestTolerance = 0.001f;

/// The place on the counter that a bill has come to rest on, counted from the first; none while it moves.
std::optional<int> placeOf(const ConvenienceStore::Pos::ChangeConuter& counter, Vec3 local) {
    for (int index = 0; index < counter.PutCount; ++index) {
        const Vec3 place = counter.PlaceOf(index);
        if (glm::distance(local, place) < RestTolerance) {
            return index;
        }
    }
    return std::nullopt;
}

} // namespace

float ChangeFan::Step(int count) {
    return count < 2 ? 0 : std::min(WidestStep, WidestFan / static_cast<float>(count - 1));
}

void ChangeFan::OnLateUpdate() {
    const ObjectRef counter = _counter->Self();
    // The way in which the till lays its bills, in the world.
    const Vec3 across = Normalized(counter->ToWorld(Axis::Forward) - counter->Position());
    const int count = _counter->PutCount;
    const float step = Step(count);
    for (const ObjectRef& bill : counter->Children()) {
        const ObjectRef face = bill->Find("Face");
        if (!face) {
            continue;
        }
        const std::optional<int> place = placeOf(*_counter, bill->LocalPosition());
        const Vec3 goal = place ? across * ((static_cast<float>(*place) - static_cast<float>(count - 1) / 2) * step) +
                                      Axis::Up * FaceLift
                                : Vec3{};
        const Vec3 now = face->Position() - bill->Position();
        face->SetPosition(bill->Position() + MoveTowards(now, goal, SlideSpeed * Time::Delta()));
    }
}

} // namespace Pellbrook::Content::StoreTill

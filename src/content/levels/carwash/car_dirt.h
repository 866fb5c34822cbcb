#pragma once

#include "content/models/vehicles/car_look.h"
#include "core/game.h"
#include "engine/render/paint_canvas.h"

namespace Pellbrook::Content {

/// Two films over a car's paint: grime on a child "Dirt" of `car`, and a clear one, "Lather", that the foam whitens.
/// Washing wipes the grime away where the foam lands.
void AddCarFilms(Builder car, const Vehicles::CarLook& look);

struct CarFilmFields {
    Vec2 _span{}; ///< The car's length and width.
};

/// A film on a picture of the car seen from the side and from above, so that a place on the car is found from where
/// it lies.
class CarFilm : public Authored<CarFilmFields> {
public:
    /// Paints a round patch, `brush.Radius` of the car's length across, about where the point lies in both views.
    void Dab(Vec3 worldPoint, const PaintBrush& brush);
};

struct FoamDabFields {
    /// How long the lather round it stays before it is rinsed off.
    float _latherStays = 3;
    /// How much of the car one dab covers, as a share of the car's length.
    float _reach = 0.05f;
};

/// A mark of foam: it swells where it lands, lathers the paint round it and wipes the grime under it. The lather is
/// rinsed off a while later, leaving the paint clean; the foam itself stays on the car to the end of the wash. It is
/// laid by copying a switched-off one onto the car's bodywork, or waits on the car, unseen, until a brush shows it.
class FoamDab : public Authored<FoamDabFields> {
    void OnEnable() override;
    void OnUpdate() override;
    void land();
    Task<> settle();
    void dab(const char* film, const PaintBrush& brush) const;

    bool _hasLanded = false;
};

} // namespace Pellbrook::Content

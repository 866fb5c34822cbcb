#pragma once

#include "content/models/vehicles/car_look.h"
#include "core/game.h"
#include "engine/render/paint_canvas.h"

namespace Pellbrook::Content {

class FoamHeaps;

/// Two films over a car's paint: grime on a child "Dirt" of `car`, and a clear one, "Lather", that the foam whitens.
/// Washing wipes the grime away where the foam lands.
void AddCarFilms(Builder car, const Vehicles::CarLook& look);

/// Models the films of `AddCarFilms`. It touches no scene, and may run on a worker thread.
void ReadyCarFilms(const Vehicles::CarLook& look);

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
    /// A mark that lands this close to one that shows already, in metres, joins it: it cleans and lathers the paint
    /// as any other, but its bubbles are those of its neighbour. Zero keeps every mark's own.
    float _joinsWithin = 0;
};

/// A mark of foam: it swells where it lands, lathers the paint round it and wipes the grime under it. The lather is
/// rinsed off a while later, leaving the paint clean; the foam itself stays on the car to the end of the wash. It is
/// laid by copying a switched-off one onto the car's bodywork, or waits on the car, unseen, until a brush shows it.
/// A brush passes slowly and lays its marks close together: where they would pile up, a few heaps stand for many.
class FoamDab : public Authored<FoamDabFields> {
public:
    bool HasLanded() const { return _hasLanded; }
    /// Whether its own bubbles show.
    bool ShowsBubbles() const;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void land();
    bool joinsNeighbour() const;
    /// Those of the part of the car that it lies on.
    Ref<FoamHeaps> heaps() const;
    Task<> swell();
    Task<> rinse();
    void dab(const char* film, const PaintBrush& brush) const;

    bool _hasLanded = false;
};

} // namespace Pellbrook::Content

#pragma once

#include "content/models/vehicles/car_look.h"
#include "core/game.h"

namespace Pellbrook::Content {

/// A film of grime over a car's paint, on a child "Dirt" of `car`. Washing wipes it away where the foam lands.
void AddCarDirt(Builder car, const Vehicles::CarLook& look);

struct DirtFilmFields {
    float _length = 0; ///< Of the car.
};

/// The grime itself, on a picture that spans the car's side.
class DirtFilm : public Authored<DirtFilmFields> {
public:
    /// Wipes a round patch, `reach` of the car's length across, about where the point lies seen from the side.
    void Wipe(Vec3 worldPoint, float reach);
};

struct FoamDabFields {
    /// How long the foam stays before it runs off.
    float _stays = 2.5f;
    /// How much of the grime one dab takes, as a share of the car's length.
    float _reach = 0.05f;
};

/// A foam mark: it swells where it lands, wipes the grime under it, and runs off after a while. It is laid by copying
/// a switched-off one onto the car's bodywork.
class FoamDab : public Authored<FoamDabFields> {
    void OnEnable() override;
    Task<> runOff();
};

} // namespace Pellbrook::Content

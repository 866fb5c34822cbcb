#pragma once

#include "core/game.h"

namespace Pellbrook::Content::Station {

struct ReplacesFields {
    ObjectRef _standIn;
};

/// Hides another object while its own is showing: a building takes the place of the lawn on its plot.
class Replaces : public Authored<ReplacesFields> {
    void OnEnable() override { _standIn->SetActive(false); }

    void OnDisable() override {
        if (_standIn && !_standIn->IsBeingDestroyed()) {
            _standIn->SetActive(true);
        }
    }
};

} // namespace Pellbrook::Content::Station

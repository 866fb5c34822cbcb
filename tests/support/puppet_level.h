/*
 * Gives tests a level with no play of its own. Once registered, it is built from records of type
 * "Puppet", and the day or the harness then reads its outcome from two flags that a test sets
 * directly. The using-declarations open the base's request methods to tests.
 */
#pragma once

#include "core/level/level_catalogue.h"
#include "core/level/level_controller_base.h"
#include "engine/render/camera.h"

namespace Pellbrook {

class PuppetData : public LevelDataBase {
public:
    bool WinsAtOnce = false;
    float CameraX = 0;

protected:
    void ReadOwnFields(RecordReader& reader) override {
        reader.Optional("WinsAtOnce", WinsAtOnce);
        reader.Optional("CameraX", CameraX);
    }
};

struct PuppetLevelFields {
    Ref<Camera> MainCamera;
    Ref<Camera> StageCamera; ///< Off at first, 3 m above the main one.
};

/// A level whose outcome and requests a test decides.
class PuppetLevel : public Authored<PuppetLevelFields, LevelControllerBase> {
public:
    using LevelControllerBase::RequestFailLevelInternally;
    using LevelControllerBase::RequestProceedLevelInternally;
    using LevelControllerBase::RequestProceedLevelInternallyWithCameraTransitionAsync;
    using LevelControllerBase::RequestProceedLevelInternallyWithFadeTransitionAsync;

    static void Register() {
        LevelCatalogue::Add<PuppetLevel, PuppetData>("Puppet", [](Builder root) {
            const Ref<Camera> stageCamera = root.Child("StageCamera").At({0, 5, 0}).Add<Camera>();
            stageCamera->SetEnabled(false);
            // The fields are filled in the order of their declaration: the main camera first, then
            // the stage camera.
            root.Add<PuppetLevel>({root.Child("Camera").At({0, 2, 0}).Add<Camera>(), stageCamera});
        });
    }

    bool IsWon = false;
    bool IsLost = false;
    int StartCount = 0;

    bool IsLevelCompleted() const override { return IsWon; }
    bool IsLevelFailed() const override { return IsLost; }
    Ref<Camera> GetMainCamera() const override { return MainCamera; }
    // Moves the whole level, so both cameras, being its children, shift by the record's CameraX.
    void OnAwake() override { Object()->SetPosition({LevelDataAs<PuppetData>()->CameraX, 0, 0}); }

    void OnStart() override {
        ++StartCount;
        // Overwrites the flag at the start, so a win that a test sets earlier is lost.
        IsWon = LevelDataAs<PuppetData>()->WinsAtOnce;
    }
};

} // namespace Pellbrook

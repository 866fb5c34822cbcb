#pragma once

#include "core/meshcutter/cutter_object.h"
#include "core/meshcutter/mesh_cut.h"

#include <any>

namespace Pellbrook::MeshCutter {

/// Called once for a cut. The pieces are empty when it has failed; the plane is in the mesh's space.
using CutterCallback = std::function<void(bool success, PieceObjects pieces, CutterPlane plane, std::any userData)>;

/// One cut on its way.
struct CutterInfo {
    Ref<ICutterTarget> CutterTarget;
    MeshCutter::CutterPlane CutterPlane;
    MeshCutter::CutterObject CutterObject;
    MeshCutter::CutterCallback CutterCallback;
    std::optional<MeshCut::Pieces> CutterMeshes;
    std::any UserData;
};

struct CutterFields {
    /// A target that has been cut vanishes at once, and is destroyed a second later.
    bool AutoDestroyTarget = true;
    /// Each piece gets a copy of the target's skeleton, and goes on with its animation.
    bool NeedAnimation = false;
    /// For the caps of a target that names no material.
    MaterialPtr CutDefaultMaterial;
};

/// Cuts scene objects in two, with the geometry done on a worker thread. Several cuts may be under way at once.
class Cutter : public Authored<CutterFields> {
public:
    struct Result {
        PieceObjects Pieces;
        CutterPlane Plane;
    };

    Subject<Result> OnCutted;
    /// Carries the target's own object.
    Subject<ObjectRef> OnFailed;

    /// The plane is given in the world.
    void Cut(Ref<ICutterTarget> target, Vec3 position, Vec3 normal, CutterCallback callback = {},
             std::any userdata = {});
    Task<> CutAsyncTask(Ref<ICutterTarget> target, Vec3 position, Vec3 normal, CutterCallback callback = {},
                        std::any userdata = {});

    /// Builds the objects of the two pieces, and reports them.
    void CreateCuttedObjects(const CutterInfo& info);

    /// Empty without a renderer. A skinned renderer's are copies of its own.
    static std::vector<MaterialPtr> GetMaterials(ObjectRef holder);
    /// The first object of that name, `root` included.
    static ObjectRef SearchBone(std::string_view name, ObjectRef root);

private:
    ObjectRef createPiece(const CutterInfo& info, int number, const std::vector<MaterialPtr>& materials) const;
};

} // namespace Pellbrook::MeshCutter

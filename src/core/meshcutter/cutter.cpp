/*
 * Turns a blade given in the world into two new scene objects. CutAsyncTask reads the plane and
 * mesh from the scene, lets a worker split copies of them, and on success hands the filled
 * CutterInfo to CreateCuttedObjects. That builds both pieces before it tells, shrinks or destroys
 * the target, because they take their placement, and with NeedAnimation their skeleton and
 * animation, from it. A success is reported to the target, OnCutted and the callback, a failure to
 * the callback and OnFailed.
 */
#include "core/meshcutter/cutter.h"

#include "engine/animation/animator.h"

namespace Pellbrook::MeshCutter {
namespace {

constexpr float TargetLingerSeconds = 1;

// The plane must lie in the same space as the vertices that CutterObject reads. Those of a skinned
// mesh are multiplied by the world scale, so the scale is put back after the inverse: at scale 2,
// a world point 4 from the holder's origin becomes 2, then 4 again.
CutterPlane localPlane(const ICutterTarget& target, Vec3 position, Vec3 normal) {
    const ObjectRef holder = target.MeshTransform();
    Mat4 toLocal = glm::inverse(holder->WorldMatrix());
    if (target.NeedsConvertLocal()) {
        toLocal = ComposeMatrix({}, {}, holder->WorldScale()) * toLocal;
    }
    // The inverse transpose keeps the normal at right angles to the plane under uneven scale.
    // CutterPlane brings it back to unit length.
    return {TransformPoint(toLocal, position), glm::transpose(glm::inverse(Mat3(toLocal))) * normal};
}

// Catching on the worker turns a mesh that raises into the same empty result as a plane that
// misses.
std::optional<MeshCut::Pieces> cutOrLog(const CutterMesh& mesh, const CutterPlane& plane) {
    try {
        return MeshCut::Cut(mesh, plane);
    } catch (const std::exception& error) {
        Log::Error("Error occuered in cutting. {}", error.what());
        return std::nullopt;
    }
}

/// Gives `parent` a copy of the target's skeleton, animated from where the target's animation stands.
SkinnedMeshRendererFields copySkeleton(const CutterInfo& info, const CutterMesh& piece, ObjectRef parent) {
    const ObjectRef own = info.CutterTarget->OwnObject();
    const Ref<SkinnedMeshRenderer> original = info.CutterTarget->MeshTransform()->Get<SkinnedMeshRenderer>();
    const ObjectRef rootBone = original->RootBone()->Copy(parent);
    rootBone->SetPosition(original->RootBone()->Position());
    rootBone->SetRotation(original->RootBone()->Rotation());

    SkinnedMeshRendererFields fields{._skin = std::make_shared<Skin>(piece.BoneWeights, info.CutterObject.Bindposes),
                                     ._rootBone = rootBone};
    // Bindposes has its entries in the order of the original's bones, so the copies must be listed
    // in that order too.
    for (const ObjectRef& bone : original->Bones()) {
        fields._bones.push_back(Cutter::SearchBone(bone->Name, rootBone));
    }

    const Ref<Animator> animator = own->Get<Animator>();
    const Ref<Animator> copy = parent->Add<Animator>(AnimatorFields(*animator));
    // Starting the state at the original's normalized time lets both pieces go on from the same
    // moment instead of from its beginning.
    if (!animator->CurrentState().empty()) {
        copy->Play(animator->CurrentState(), animator->NormalizedTime());
    }
    return fields;
}

} // namespace

void Cutter::Cut(Ref<ICutterTarget> target, Vec3 position, Vec3 normal, CutterCallback callback, std::any userdata) {
    CutAsyncTask(target, position, normal, std::move(callback), std::move(userdata)).Forget();
}

Task<> Cutter::CutAsyncTask(Ref<ICutterTarget> target, Vec3 position, Vec3 normal, CutterCallback callback,
                            std::any userdata) {
    // Plane, mesh and bindposes are read together before the first suspension, so they agree on
    // one pose even if the target moves while the worker runs.
    CutterInfo info{target, localPlane(*target, position, normal), CutterObject(*target), callback, {}, userdata};

    // The worker has copies of its own: this cutter may be destroyed while it runs.
    const auto pieces = std::make_shared<std::optional<MeshCut::Pieces>>();
    co_await RunOnWorker(
        [pieces, mesh = info.CutterObject.CutterMesh, plane = info.CutterPlane] { *pieces = cutOrLog(mesh, plane); });
    info.CutterMeshes = std::move(*pieces);

    if (info.CutterMeshes) {
        CreateCuttedObjects(info);
        co_return;
    }
    // A plane that leaves one side empty and a cut that raised both end here. The callback runs
    // before OnFailed, whereas a success emits OnCutted before its callback.
    if (callback) {
        callback(false, {}, info.CutterPlane, userdata);
    }
    OnFailed.Emit(target->OwnObject());
}

void Cutter::CreateCuttedObjects(const CutterInfo& info) {
    const Ref<ICutterTarget> target = info.CutterTarget;
    std::vector<MaterialPtr> materials = GetMaterials(target->MeshTransform());
    // The cap is the last sub-mesh of a piece, so its material must follow exactly one entry for
    // each input sub-mesh. With 2 sub-meshes and 3 materials, the third is dropped and the cap's
    // lands at index 2.
    materials.resize(info.CutterObject.SubMeshCount());
    materials.push_back(target->GetCutMaterial() ? target->GetCutMaterial() : CutDefaultMaterial);

    const PieceObjects pieces{createPiece(info, 0, materials), createPiece(info, 1, materials)};
    target->Cutted(pieces);
    if (AutoDestroyTarget) {
        const ObjectRef own = target->OwnObject();
        // Scale 0 hides the object while it lives on for TargetLingerSeconds. OnCutted and the
        // callback come after this and find it shrunk; Cutted has run before it.
        own->SetLocalScale(0);
        CallAfter(own, TargetLingerSeconds, [own] { own->Destroy(); }).Forget();
    }
    OnCutted.Emit({pieces, info.CutterPlane});
    if (info.CutterCallback) {
        info.CutterCallback(true, pieces, info.CutterPlane, info.UserData);
    }
}

// `number` is 0 for the left piece and 1 for the right. The object returned is the child with the
// renderer, not the parent that carries the target's placement.
ObjectRef Cutter::createPiece(const CutterInfo& info, int number, const std::vector<MaterialPtr>& materials) const {
    const ObjectRef own = info.CutterTarget->OwnObject();
    const ObjectRef holder = info.CutterTarget->MeshTransform();
    const CutterMesh& mesh = info.CutterMeshes.value().at(number);

    const ObjectRef parent = SceneObject::Create(fmt::format("[Cutterd]{}{}", info.CutterObject.Name, number));
    parent->SetPosition(own->Position());
    parent->SetRotation(own->Rotation());
    parent->SetLocalScale(own->LocalScale());

    const ObjectRef piece =
        SceneObject::Create(NeedAnimation ? "Split Object" : fmt::format("Split Object {}", number));
    piece->SetPosition(holder->Position());
    piece->SetRotation(holder->Rotation());
    piece->SetParent(parent);
    // Static vertices are read unscaled, so the holder's scale is still due. If the holder is the
    // target's own object, the parent already has it: a scale of 2 must not become 4.
    if (info.CutterObject.NeedsScaleAdjust) {
        piece->SetLocalScale(holder == own ? Vec3(1) : holder->LocalScale());
    }

    const Ref<MeshRenderer> renderer =
        NeedAnimation ? Ref<MeshRenderer>(piece->Add<SkinnedMeshRenderer>(copySkeleton(info, mesh, parent)))
                      : piece->Add<MeshRenderer>();
    renderer->SetMesh(Share(mesh.ToMesh()));
    renderer->_materials = materials;
    return piece;
}

std::vector<MaterialPtr> Cutter::GetMaterials(ObjectRef holder) {
    const Ref<MeshRenderer> renderer = holder->Get<MeshRenderer>();
    if (renderer.As<SkinnedMeshRenderer>()) {
        // Each slot gets its own material before the list is read below, so that the list holds
        // the copies.
        for (std::size_t subMesh = 0; subMesh < renderer->GetMaterials().size(); ++subMesh) {
            renderer->OwnMaterial(subMesh);
        }
    }
    return renderer ? renderer->GetMaterials() : std::vector<MaterialPtr>();
}

ObjectRef Cutter::SearchBone(std::string_view name, ObjectRef root) {
    return root->Name == name ? root : root->FindDescendant(name);
}

} // namespace Pellbrook::MeshCutter

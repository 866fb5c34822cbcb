#pragma once

#include "core/game.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace Pellbrook::MeshCutter {

/// The objects that show the left piece and the right one.
using PieceObjects = std::array<ObjectRef, 2>;

/// Something that a `Cutter` can cut.
class ICutterTarget {
public:
    virtual ~ICutterTarget() = default;

    virtual ObjectRef OwnObject() const = 0;
    /// For the caps; may be empty.
    virtual MaterialPtr GetCutMaterial() const = 0;
    /// Its mesh is read at its size in the world, so the blade must be scaled likewise.
    virtual bool NeedsConvertLocal() const = 0;
    /// The object that carries the mesh's renderer.
    virtual ObjectRef MeshTransform() const = 0;
    virtual std::string Name() const = 0;
    virtual void Cutted(PieceObjects pieces) = 0;
};

struct CutterTargetFields {
    MaterialPtr CutMaterial;
    ObjectRef Mesh;
};

/// The ready-made target.
class CutterTarget : public Authored<CutterTargetFields>, public ICutterTarget {
public:
    struct Cut {
        Ref<CutterTarget> Target;
        PieceObjects Pieces;
    };

    Subject<Cut> OnCutted;

    /// An empty holder is ignored.
    void SetMesh(ObjectRef holder) { Mesh = holder ? holder : Mesh; }

    ObjectRef OwnObject() const override { return Object(); }
    MaterialPtr GetCutMaterial() const override { return CutMaterial; }
    bool NeedsConvertLocal() const override { return Mesh->Get<SkinnedMeshRenderer>() != nullptr; }
    ObjectRef MeshTransform() const override { return Mesh; }
    std::string Name() const override { return Mesh->Name; }
    void Cutted(PieceObjects pieces) override { OnCutted.Emit({this, pieces}); }
};

} // namespace Pellbrook::MeshCutter

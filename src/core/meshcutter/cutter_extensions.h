#pragma once

#include "core/meshcutter/cutter.h"

namespace Pellbrook {

namespace CutterExtensions {

inline Observable<MeshCutter::PieceObjects> OnCuttedAsObservable(Ref<MeshCutter::Cutter> cutter) {
    return cutter->OnCutted.Select([](const MeshCutter::Cutter::Result& cut) { return cut.Pieces; });
}

/// Each subscriber starts a cut, and hears the pieces of the cutter's next successful one.
inline Observable<MeshCutter::PieceObjects>
CutAsync(Ref<MeshCutter::Cutter> cutter, Ref<MeshCutter::ICutterTarget> target, Vec3 position, Vec3 normal) {
    return Observable<MeshCutter::PieceObjects>([=](Observer<MeshCutter::PieceObjects> observer) {
        OnCuttedAsObservable(cutter).First().Attach(std::move(observer));
        cutter->Cut(target, position, normal);
    });
}

} // namespace CutterExtensions

namespace CutterTargetExtensions {

inline Observable<MeshCutter::PieceObjects> OnCuttedAsObservable(Ref<MeshCutter::CutterTarget> target) {
    return target->OnCutted.Select([](const MeshCutter::CutterTarget::Cut& cut) { return cut.Pieces; });
}

} // namespace CutterTargetExtensions

} // namespace Pellbrook

/*
 * Assembles a whole person by passing one `FigureModel` through the trunk, limb, head and face
 * builders, then builds it.
 */
#include "content/models/people/figures.h"

#include "content/models/people/body.h"
#include "content/models/people/face.h"
#include "content/models/people/head.h"

namespace Pellbrook::Content::People {

Figure ModelPerson(const Appearance& who, DetailLevel detail) {
    const Physique physique = Physique::Of(who.Build);
    FigureModel figure(BodySkeleton(physique.ShoulderOut(), physique.Rise), detail);
    AddTrunk(figure, Trunk(physique), who);
    AddLimbs(figure, who, physique.Limbs);

    // The skull goes up by the same `Rise` as skeleton and trunk; without it the head would part
    // from the neck of a tall or short build.
    const Skull skull(who.Face.Shape, {0, Measure::FaceHeight + physique.Rise, 0.012f});
    Model& head = figure.Occluded(Joint::Head);
    AddHead(head, skull, who);
    AddHair(head, skull, who);
    AddHat(head, skull, who.Hat);
    AddFaceTrim(figure.On(Joint::Head), skull, who);
    AddFace(figure, skull, who);
    return figure.Build();
}

} // namespace Pellbrook::Content::People

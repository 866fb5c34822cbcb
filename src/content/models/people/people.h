#pragma once

#include "content/models/people/cast.h"
#include "content/models/people/skeleton.h"
#include "engine/animation/clip_player.h"
#include "engine/scene/builder.h"

namespace Pellbrook::Content::People {

/// Makes `root` a person of 1.58 m who stands on its origin and faces +Z, and gives the clip player that it gets
/// beside an animator. Its children are the joints, so `root->Find(HeadPath)` is the head.
Ref<ClipPlayer> AddPerson(Builder root, const Appearance& who, DetailLevel detail = DetailLevel::CloseUp,
                          ClipPtr firstClip = {});

/// The amber drop, 1.72 m tall. It has a person's joints, and so plays a person's clips.
Ref<ClipPlayer> AddMascot(Builder root, DetailLevel detail = DetailLevel::CloseUp, ClipPtr firstClip = {});

/// Model what `AddPerson` and `AddMascot` show, far versions included, so that they find it modelled. They touch no
/// scene, and may run on a worker thread.
void ReadyPerson(const Appearance& who, DetailLevel detail = DetailLevel::CloseUp);
void ReadyMascot(DetailLevel detail = DetailLevel::CloseUp);

/// How many figures this run has modelled, the same one again after it was let go included.
std::size_t ModelledFigureCount();

/// The soft shadow under a figure that stands on the ground, with plainer corners below full `detail`.
void AddFootShadow(Builder root, float detail = 1);

/// Puts a template for each `CustomerSkinId` into the catalogue.
void RegisterCustomerSkins();

} // namespace Pellbrook::Content::People

#include "content/models/people/people.h"

#include "content/models/people/blinker.h"
#include "content/models/people/figures.h"
#include "content/models/people/pose_solver.h"
#include "core/actors/customer_skin_root.h"
#include "engine/animation/animator.h"
#include "engine/base/made_once.h"
#include "engine/render/far_choice.h"
#include "engine/render/material.h"

#include <fmt/format.h>

#include <map>
#include <mutex>

namespace Pellbrook::Content::People {
namespace {

/// A figure's part turns plainer where it spans less than this share of the picture's height, as at home, where the
/// whole figure is a few dozen pixels tall, also the visitor's close-up figure in its car. The surface then moves by
/// about a pixel at most.
constexpr FarVersion FarPart{.Detail = {.Share = 0.4f, .Error = 0.02f}, .Below = 0.06f};

/// The figures that this run has modelled and that something still shows or readies. Any thread may model one, as
/// the start-up screen does ahead; whoever asks for a figure that another thread is modelling waits for that one
/// rather than modelling it twice. A figure's meshes are held as the mesh cache holds its own, so a figure goes with
/// the levels that showed it, and one that a level readied ahead stays until that level is shown.
class Figures {
public:
    Figure Get(const std::string& name, DetailLevel detail, const std::function<Figure()>& model) {
        const Key key{name, detail};
        const auto known = [&]() -> std::optional<Figure> {
            const auto found = _figures.find(key);
            if (found == _figures.end()) {
                return std::nullopt;
            }
            return found->second.Lock();
        };
        const auto keep = [&](Figure figure) {
            ++_modelled;
            std::erase_if(_figures, [](const auto& entry) { return !entry.second.Lock(); });
            _figures.insert_or_assign(key, Kept(figure));
            return figure;
        };
        Figure figure = _modelling.Get(_mutex, key, known, model, keep);
        held(figure);
        return figure;
    }

    std::size_t ModelledCount() {
        const std::scoped_lock lock(_mutex);
        return _modelled;
    }

private:
    using Key = std::pair<std::string, DetailLevel>;

    /// A figure, by weak references to its meshes.
    struct Kept {
        explicit Kept(const Figure& figure) : Bones(figure.Bones) {
            for (const Joint joint : AllJoints) {
                Meshes[joint] = figure.Meshes[joint];
                Shows[joint] = figure.Meshes[joint] != nullptr;
            }
        }

        /// The whole figure, or nothing once one of its meshes is gone.
        std::optional<Figure> Lock() const {
            Figure figure{.Bones = Bones, .Meshes = {}};
            for (const Joint joint : AllJoints) {
                figure.Meshes[joint] = Meshes[joint].lock();
                if (Shows[joint] && !figure.Meshes[joint]) {
                    return std::nullopt;
                }
            }
            return figure;
        }

        Skeleton Bones;
        PerJoint<std::weak_ptr<const Mesh>> Meshes;
        PerJoint<bool> Shows{};
    };

    static void held(const Figure& figure) {
        for (const MeshPtr& mesh : figure.Meshes) {
            if (mesh) {
                HoldAsAskedFor(mesh);
            }
        }
    }

    std::mutex _mutex;
    std::map<Key, Kept> _figures;
    Engine::MadeOnce<Key, Figure> _modelling;
    std::size_t _modelled = 0;
};

Figures& figures() {
    static Figures modelled;
    return modelled;
}

Figure personFigure(const Appearance& who, DetailLevel detail) {
    return figures().Get(who.Name, detail, [&] { return ModelPerson(who, detail); });
}

Figure mascotFigure(DetailLevel detail) {
    return figures().Get("Mascot", detail, [&] { return ModelMascot(detail); });
}

/// A wide figure's far versions are made where it is first seen small, so they are readied with it.
void readyFarVersions(const Figure& figure, DetailLevel detail) {
    if (detail == DetailLevel::Wide) {
        for (const MeshPtr& mesh : figure.Meshes) {
            if (mesh) {
                FarVersionOf(mesh, FarPart.Detail);
            }
        }
    }
}

/// Gives the figures their blinks.
class Wardrobe {
public:
    /// Different for neighbours, so that a crowd does not blink in unison.
    float NextBlinkInterval() {
        constexpr float Shortest = 2.6f;
        constexpr float Spread = 1.7f;
        constexpr float Stride = 0.63f;
        _blinkOffset = Wrap(_blinkOffset + Stride, Spread);
        return Shortest + _blinkOffset;
    }

private:
    float _blinkOffset = 0;
};

void addHandSockets(const PerJoint<ObjectRef>& joints) {
    Builder(joints[Joint::RightWrist]).Child("RightHand")->SetLocalRotation(LookRotation(-Axis::Forward, -Axis::Right));
    for (const Side side : BothSides) {
        Builder(joints[OnSide(side, Joint::LeftWrist)])
            .Child(EnumName(side) + "Grip")
            .At(OnSide(side, {-0.042f, -0.072f, 0}))
            ->SetLocalRotation(LookRotation(-Axis::Up, Axis::Forward));
    }
}

Ref<ClipPlayer> assemble(Builder root, const Figure& figure, ClipPtr firstClip) {
    const Skeleton& bones = figure.Bones;
    const PerJoint<JointPose> atEase = Solve(Pose());
    PerJoint<ObjectRef> joints;
    for (const Joint joint : AllJoints) {
        const bool isHips = joint == Joint::Hips;
        Builder parent = isHips ? root : Builder(joints[bones.ParentOf(joint)]);
        Vec3 place = bones.Positions[joint] - (isHips ? Vec3(0) : bones.Positions[bones.ParentOf(joint)]);
        if (joint == Joint::Eyes) {
            parent =
                parent.Child("Eyelids").At(place).With<Blinker>({._interval = Service<Wardrobe>().NextBlinkInterval()});
            place = Vec3(0);
        }
        const bool isWrist = joint == Joint::LeftWrist || joint == Joint::RightWrist;
        const Builder object =
            parent.Child(EnumName(joint)).At(place).Scaled(atEase[joint].Scale * (isWrist ? bones.HandSize : 1));
        object->SetLocalRotation(bones.Rotations[joint] * atEase[joint].Rotation);
        object->SetActive(atEase[joint].IsShown);
        if (figure.Meshes[joint]) {
            object.Shows(figure.Meshes[joint]).ShowsFar(FarPart);
            if (joint >= Joint::Eyes) {
                object.CastsNoShadow();
            }
        }
        joints[joint] = object;
    }
    addHandSockets(joints);
    root.Add<Animator>();
    return root.Add<ClipPlayer>({._firstClip = std::move(firstClip)});
}

} // namespace

Ref<ClipPlayer> AddPerson(Builder root, const Appearance& who, DetailLevel detail, ClipPtr firstClip) {
    return assemble(root, personFigure(who, detail), std::move(firstClip));
}

Ref<ClipPlayer> AddMascot(Builder root, DetailLevel detail, ClipPtr firstClip) {
    return assemble(root, mascotFigure(detail), std::move(firstClip));
}

void ReadyPerson(const Appearance& who, DetailLevel detail) {
    readyFarVersions(personFigure(who, detail), detail);
}

void ReadyMascot(DetailLevel detail) {
    readyFarVersions(mascotFigure(detail), detail);
}

std::size_t ModelledFigureCount() {
    return figures().ModelledCount();
}

void AddFootShadow(Builder root, float detail) {
    const MeshPtr mesh = CachedMesh(fmt::format("People/FootShadow/{}", detail), [detail] {
        Model model;
        model.Add(ContactDecal({0.26f, 0.2f}, 0.3f)).Painted(Palette::Shadow.WithAlpha(0.34f));
        return model.Build(detail);
    });
    root.Child("FootShadow").At({0, 0.012f, 0.02f}).Shows(mesh, Materials::ContactShadow());
}

void RegisterCustomerSkins() {
    for (const CustomerSkinId id : EnumValues<CustomerSkinId>()) {
        RegisterTemplate(
            "CustomerSkins/" + EnumName(id),
            [id](Builder root) {
                AddPerson(root, Cast::Customer(id));
                root.Add<CustomerSkinRoot>();
            },
            [id] { ReadyPerson(Cast::Customer(id)); });
    }
}

} // namespace Pellbrook::Content::People

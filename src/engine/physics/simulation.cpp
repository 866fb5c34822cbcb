/*
 * Wraps a Bullet world in which each `SimulatedBody` adds itself when built and removes itself
 * when destroyed, so the simulation must outlive its bodies. Callers place and push bodies, call
 * `Step`, then read poses and velocities back. Bullet puts a body's origin at its centre of mass,
 * while callers use the object's origin, so poses are shifted on the way in and out. Bodies at
 * rest fall asleep, and whatever changes their surroundings has to wake them.
 */
#include "engine/physics/simulation.h"

#include "engine/physics/bullet_types.h"

#include <btBulletDynamicsCommon.h>

namespace Engine {
namespace {

constexpr int MaxSubsteps = 8;
constexpr double RestingSpeed = 0.03;    // m/s
constexpr double RestingSpin = 0.1;      // rad/s
constexpr double SoftPenetration = 1e-3; // metres; deeper bodies are moved apart without gaining speed
constexpr int PooledContacts = 256;

btDefaultCollisionConstructionInfo smallPools() {
    btDefaultCollisionConstructionInfo info;
    // Pools smaller than Bullet's defaults; what does not fit is allocated singly, so this is no
    // limit on contacts.
    info.m_defaultMaxPersistentManifoldPoolSize = PooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = PooledContacts;
    return info;
}

std::unique_ptr<btCollisionShape> makeHull(const Solid& solid) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Only the corners are used, so the hollows of a mesh are filled. The scale goes into the
    // points themselves.
    for (const Vertex& vertex : solid.Triangles->Source().Vertices) {
        hull->addPoint(ToBullet(vertex.Position * solid.Scale), /*recalculateLocalAabb=*/false);
    }
    hull->optimizeConvexHull();
    hull->setMargin(0);
    // Makes up for the bounds not updated with each point, and comes after the margin, which they
    // include.
    hull->recalcLocalAabb();
    hull->initializePolyhedralFeatures();
    return hull;
}

std::unique_ptr<btCollisionShape> makeShape(const Solid& solid) {
    if (solid.Triangles) {
        return makeHull(solid);
    }
    if (solid.Radius == 0) {
        auto box = std::make_unique<btBoxShape>(ToBullet(solid.HalfExtents));
        // With its faces known it meets a hull with all its corners at once, and does not topple.
        box->initializePolyhedralFeatures();
        return box;
    }
    if (solid.HalfExtents.y == 0) {
        return std::make_unique<btSphereShape>(solid.Radius);
    }
    // Bullet's height runs between the centres of the caps: half extents of 0.5 and a radius of
    // 0.3 give a height of 1 and a whole length of 1.6.
    return std::make_unique<btCapsuleShape>(solid.Radius, 2 * solid.HalfExtents.y);
}

btVector3 boxInertia(Vec3 size, float mass) {
    // The moments of a solid box: 12 kg measuring (1, 2, 3) give (13, 10, 5).
    const Vec3 squared = size * size;
    return ToBullet(Vec3(squared.y + squared.z, squared.x + squared.z, squared.x + squared.y) * (mass / 12));
}

} // namespace

struct Simulation::World {
    // The order of the members matters: `Dynamics` holds pointers to the four above it, so it is
    // built last of them and destroyed first.
    btDefaultCollisionConfiguration Configuration{smallPools()};
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld Dynamics{&Dispatcher, &Broadphase, &Solver, &Configuration};
    std::vector<SimulatedBody::State*> Movers;

    int SubstepsFor(float seconds) const;
    void CollectContacts(std::vector<BodyContact>& contacts) const;
    void WakeAround(const btRigidBody& body);
};

struct SimulatedBody::State {
    Simulation::World& World;
    // Declared before the compound and the body, which point to the shapes and so must be
    // destroyed before them.
    std::vector<std::unique_ptr<btCollisionShape>> Shapes;
    btCompoundShape Compound{/*enableDynamicAabbTree=*/false};
    std::optional<btRigidBody> Body; ///< Its origin is the centre of mass.
    btVector3 CenterOfMass;
    float Thickness = 0;
};

/// Enough steps that no body moves by more than half its thickness in one: small things would pass through floors.
int Simulation::World::SubstepsFor(float seconds) const {
    double needed = 1;
    for (const SimulatedBody::State* mover : Movers) {
        // At 10 m/s, a step of 0.02 s and a thickness of 0.1 m this is 0.2 / 0.05 = 4. At 30 m/s
        // it is 12, and the cap makes it 8. The thickness is at least `LeastThickness`, so it does
        // not divide by zero.
        needed = std::max(needed, mover->Body->getLinearVelocity().length() * seconds / (mover->Thickness / 2));
    }
    return static_cast<int>(std::ceil(std::min<double>(needed, MaxSubsteps)));
}

void Simulation::World::CollectContacts(std::vector<BodyContact>& contacts) const {
    for (int pair = 0; pair < Dispatcher.getNumManifolds(); ++pair) {
        const btPersistentManifold& manifold = *Dispatcher.getManifoldByIndexInternal(pair);
        for (int index = 0; index < manifold.getNumContacts(); ++index) {
            const btManifoldPoint& point = manifold.getContactPoint(index);
            // Bullet also keeps points that are near but not touching. They count if the solver
            // has pushed at them, as when a body bounced off within the step. One point is enough
            // for each pair.
            if (point.getDistance() <= 0 || point.getAppliedImpulse() > 0) {
                contacts.push_back({static_cast<const SimulatedBody*>(manifold.getBody0()->getUserPointer()),
                                    static_cast<const SimulatedBody*>(manifold.getBody1()->getUserPointer()),
                                    FromBullet(point.getPositionWorldOnB())});
                break;
            }
        }
    }
}

// A sleeping body would hang in the air when its support goes, or ignore what is put against it.
// Touching boxes are enough to wake it.
void Simulation::World::WakeAround(const btRigidBody& body) {
    const btBroadphaseProxy& place = *body.getBroadphaseHandle();
    for (SimulatedBody::State* mover : Movers) {
        const btBroadphaseProxy& other = *mover->Body->getBroadphaseHandle();
        if (TestAabbAgainstAabb2(place.m_aabbMin, place.m_aabbMax, other.m_aabbMin, other.m_aabbMax)) {
            mover->Body->activate();
        }
    }
}

Simulation::Simulation() : _world(std::make_unique<World>()) {
    _world->Dynamics.setGravity({0, -Gravity, 0});
    // Boxes of sleeping bodies are then not refreshed by a step, which is why `Place` updates its
    // own.
    _world->Dynamics.setForceUpdateAllAabbs(false);
    _world->Dynamics.getSolverInfo().m_splitImpulsePenetrationThreshold = -SoftPenetration;
}

Simulation::~Simulation() = default;

std::vector<BodyContact> Simulation::Step(float seconds) {
    std::vector<BodyContact> contacts;
    const int substeps = _world->SubstepsFor(seconds);
    for (int substep = 0; substep < substeps; ++substep) {
        // With no substeps of its own, Bullet advances by exactly the time given. Contacts are
        // gathered after each substep, so a pair may be listed several times.
        _world->Dynamics.stepSimulation(static_cast<double>(seconds) / substeps, /*maxSubSteps=*/0);
        _world->CollectContacts(contacts);
    }
    return contacts;
}

SimulatedBody::SimulatedBody(Simulation& simulation, std::span<const Solid> solids, const BodySettings& settings,
                             Pose pose)
    : _state(new State{.World = *simulation._world}) {
    constexpr float LeastThickness = 1e-3f;
    const bool hasMass = settings.Mass > 0;
    // A body without solids gets the inertia and thickness of a cube of one metre.
    Bounds extent = solids.empty() ? Bounds{Vec3(-0.5f), Vec3(0.5f)} : Bounds{};
    for (const Solid& solid : solids) {
        extent.Include(BoundsOf(solid));
    }
    const Vec3 size = glm::max(extent.Size(), LeastThickness);
    // A body without mass turns about no centre of its own, so by default its origin serves.
    const Vec3 center = settings.CenterOfMass.value_or(hasMass ? extent.Center() : Vec3(0));
    _state->CenterOfMass = ToBullet(center);
    _state->Thickness = std::min({size.x, size.y, size.z});
    for (const Solid& solid : solids) {
        _state->Shapes.push_back(makeShape(solid));
        // Shifted so that the centre of mass lies at the compound's origin.
        _state->Compound.addChildShape(ToBullet(solid.Center - center, solid.Rotation), _state->Shapes.back().get());
    }

    // A lone solid, unturned and centred on the mass, needs no compound round it.
    const bool isPlain = solids.size() == 1 && solids[0].Center == center && solids[0].Rotation == Quat();
    btCollisionShape* shape = isPlain ? _state->Shapes[0].get() : &_state->Compound;
    btRigidBody::btRigidBodyConstructionInfo info(settings.Mass, nullptr, shape, boxInertia(size, settings.Mass));
    info.m_startWorldTransform = ToBullet(pose.Position + pose.Rotation * center, pose.Rotation);
    // Bullet multiplies the frictions of a pair, and takes damping as the share of speed lost in a second.
    info.m_friction = std::sqrt(settings.Friction);
    // A drag of 1 loses 1 - 1/e, about 63% of the speed, in a second; a drag of 0 loses none.
    info.m_linearDamping = 1 - std::exp(-settings.Drag);
    info.m_angularDamping = 1 - std::exp(-settings.AngularDrag);
    info.m_linearSleepingThreshold = RestingSpeed;
    info.m_angularSleepingThreshold = RestingSpin;
    btRigidBody& body = _state->Body.emplace(info);
    // Contacts find their way back through this address, so the object must stay where it was
    // built.
    body.setUserPointer(this);
    _state->World.Dynamics.addRigidBody(&body);
    // Needs the broadphase entry that adding the body has just made.
    _state->World.WakeAround(body);
    if (hasMass) {
        _state->World.Movers.push_back(_state.get());
    }
}

SimulatedBody::~SimulatedBody() {
    std::erase(_state->World.Movers, _state.get());
    // Has to come before the removal, which takes away the box that it compares with.
    _state->World.WakeAround(*_state->Body);
    _state->World.Dynamics.removeRigidBody(&*_state->Body);
}

Pose SimulatedBody::GetPose() const {
    const btTransform& transform = _state->Body->getWorldTransform();
    // Steps back from the centre of mass: with the centre at (0, 1, 0) and an unturned body at (0,
    // 5, 0), the pose is at (0, 4, 0).
    return {FromBullet(transform * -_state->CenterOfMass), FromBullet(transform.getRotation())};
}

void SimulatedBody::Place(Pose pose) {
    btTransform transform = ToBullet(pose.Position, pose.Rotation);
    transform.setOrigin(transform * _state->CenterOfMass);
    // Wakes those that rested on the body at its old place; the second call, after the box is
    // updated, wakes those at the new one.
    _state->World.WakeAround(*_state->Body);
    _state->Body->setCenterOfMassTransform(transform);
    _state->World.Dynamics.updateSingleAabb(&*_state->Body);
    _state->World.WakeAround(*_state->Body);
}

Vec3 SimulatedBody::CenterOfMass() const {
    return FromBullet(_state->Body->getCenterOfMassPosition());
}

void SimulatedBody::SetGravity(bool isPulled) {
    const btVector3 gravity(0, isPulled ? -Simulation::Gravity : 0, 0);
    // This is called at every step, and waking the body each time would keep it from ever resting.
    if (gravity != _state->Body->getGravity()) {
        _state->Body->setGravity(gravity);
        _state->Body->activate();
    }
}

Vec3 SimulatedBody::Velocity() const {
    return FromBullet(_state->Body->getLinearVelocity());
}

Vec3 SimulatedBody::AngularVelocity() const {
    return FromBullet(_state->Body->getAngularVelocity());
}

Vec3 SimulatedBody::VelocityAt(Vec3 point) const {
    // Bullet wants the offset from the centre of mass, along the world's axes.
    return FromBullet(_state->Body->getVelocityInLocalPoint(ToBullet(point - CenterOfMass())));
}

void SimulatedBody::SetVelocity(Vec3 velocity) {
    _state->Body->setLinearVelocity(ToBullet(velocity));
    _state->Body->activate();
}

void SimulatedBody::SetAngularVelocity(Vec3 velocity) {
    _state->Body->setAngularVelocity(ToBullet(velocity));
    _state->Body->activate();
}

float SimulatedBody::MassFeltAt(Vec3 point, Vec3 direction) const {
    // In line with the centre of mass this is the whole mass, elsewhere less, as the body also
    // turns. A 12 kg cube with sides of 1 m, pushed 0.5 m off centre, gives 1 / (1/12 + 0.25/2) =
    // 4.8 kg. `direction` must have length 1.
    return static_cast<float>(1 / _state->Body->computeImpulseDenominator(ToBullet(point), ToBullet(direction)));
}

void SimulatedBody::Push(Vec3 impulse, Vec3 point) {
    // Changes the velocity at once, so a later `VelocityAt` already sees it.
    _state->Body->applyImpulse(ToBullet(impulse), ToBullet(point - CenterOfMass()));
    _state->Body->activate();
}

} // namespace Engine

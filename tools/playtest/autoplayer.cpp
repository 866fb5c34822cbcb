#include "playtest/autoplayer.h"

#include "engine/scene/scene.h"
#include "playtest/finger.h"

namespace Pellbrook::Playtest {
namespace {

/// How often it looks up from what it is doing.
constexpr double GlanceSeconds = 0.1;

} // namespace

void Autoplayer::Tick() {
    if (Time::UnscaledNow() < _nextLookAt) {
        return;
    }
    _nextLookAt = Time::UnscaledNow() + GlanceSeconds;
    if (const Ref<Component> subject = findSubject(); subject != _subject) {
        Stop();
        _subject = subject;
    }
    if (_subject && _script.IsDone()) {
        // The script belongs to its subject, so that it never outlives what it looks at.
        const OwnerScope scope(_subject);
        _script = _table.Find(*_subject)->Script(_subject);
    }
}

void Autoplayer::Stop() {
    _script.Cancel();
    _subject = nullptr;
    Finger::Lift();
}

std::optional<Attention> Autoplayer::MostUrgent() const {
    const Ref<Component> subject = findSubject();
    return subject ? std::optional(_table.Find(*subject)->Urgency) : std::nullopt;
}

// Of equally urgent ones the later is the newer: the level that a flight is bringing in.
Ref<Component> Autoplayer::findSubject() const {
    Ref<Component> subject;
    Attention urgency = Attention::Home;
    for (const ObjectRef& root : Scene::Roots()) {
        for (const Ref<Component>& component : root->ComponentsInChildren(Search::ActiveOnly)) {
            const PlayerTable::Row* row = _table.Find(*component);
            if (row && component->IsLive() && (!row->IsAsking || row->IsAsking(*component)) &&
                row->Urgency >= urgency) {
                subject = component;
                urgency = row->Urgency;
            }
        }
    }
    return subject;
}

RandomSource& Whim() {
    struct Seeded : RandomSource {
        Seeded() : RandomSource(~Application::Current().Settings().Seed) {}
    };
    return Service<Seeded>();
}

} // namespace Pellbrook::Playtest

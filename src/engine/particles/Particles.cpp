/*
 * Keeps a short record of runs and of the object's poses, and derives the visible particles from
 * it on demand. `Play` adds a run, `Stop` cuts it short, and `OnAfterFrame` notes poses while it
 * emits and drops runs whose particles are gone. `ForEach` then recomputes each particle from its
 * run's seed, its number and its time of birth.
 */
#include "engine/particles/Particles.h"

#include "engine/assets/Assets.h"
#include "engine/base/Hash.h"
#include "engine/particles/ParticlesModule.h"
#include "engine/world/World.h"

namespace engine {
namespace {

constexpr float forEver = std::numeric_limits<float>::infinity();

std::uint64_t Branch(std::uint64_t seed, std::int64_t number) {
    return Hasher().AddBits(seed).AddBits(number).Result();
}

}  // namespace

void Particles::Describe(Type<Particles>& type) {
    type.FIELD(texture).FIELD(emitters).FIELD(duration).FIELD(playOnEnable).FIELD(destroyWhenDone);
    type.FIELD(local).FIELD(aroundEye).READ_ONLY(isPlaying, IsPlaying);
    type.OPERATION(Play).OPERATION(Stop);
}

void Particles::Validate() const {
    if (!texture) throw Fault("particles need a texture");
    if (aroundEye && *aroundEye <= 0) throw Fault("aroundEye must be above 0");
    const int pictures = texture->width / texture->height;
    for (const Emitter& emitter : emitters) {
        emitter.Validate();
        if (emitter.picture < 0 || emitter.picture >= pictures)
            throw Fault("picture must be 0 to {}", pictures - 1);
    }
}

void Particles::Play() {
    // A run of bursts alone ends the moment it starts, so it can be played again at once and
    // several runs may overlap.
    if (!IsLive() || (!runs.empty() && Now() < runs.back().end)) return;
    afterlife = 0;
    for (const Emitter& emitter : emitters)
        afterlife = std::max(afterlife, emitter.delay + emitter.life.high);
    // Weather starts one `afterlife` in the past, so its streams already fill the air in the first
    // frame.
    runs.push_back(
        {aroundEye ? Now() - afterlife : Now(), Now() + EmittingSeconds(), Use<Effects>().NextSeed()});
    stopped = false;
    NoteStay();
}

void Particles::Stop() {
    // The smaller of the two, so that stopping late cannot lengthen a run that is already over.
    if (!runs.empty()) runs.back().end = std::min(runs.back().end, Now());
    stopped = true;
}

bool Particles::IsPlaying() const { return !runs.empty() && !stopped; }

void Particles::OnEnable() {
    Use<Effects>().particles.Add(*this);
    if (playOnEnable) Play();
}

void Particles::OnDisable() {
    Use<Effects>().particles.Remove(*this);
    runs.clear();
    trail.clear();
}

void Particles::OnAfterFrame() {
    if (runs.empty()) return;
    if (Now() <= runs.back().end) NoteStay();
    // With delays of 0 and 1 and longest lives of 2 and 3 seconds, `afterlife` is 4, and a run is
    // kept 4 seconds past its end.
    std::erase_if(runs, [&](const Run& run) { return Now() >= run.end + afterlife; });
    if (runs.empty() && destroyWhenDone) Object().Destroy();
}

double Particles::Now() const { return GetWorld().clock.time; }

float Particles::EmittingSeconds() const {
    const bool streams =
        std::ranges::any_of(emitters, [](const Emitter& emitter) { return emitter.rate > 0; });
    return streams ? duration.value_or(forEver) : 0;
}

// Adds a stay only when the pose has changed, and drops old ones once their successor began more
// than `afterlife` ago: no living particle was born in them. A local effect keeps no trail, so
// `BirthplaceAt` falls back to the present pose.
void Particles::NoteStay() {
    if (local) return;
    const Pose& pose = Object().WorldPose();
    if (!trail.empty()) {
        const Stay& last = trail.back();
        if (last.pose.position == pose.position && last.pose.rotation == pose.rotation) return;
        // Two stays with the same time would be ambiguous, so the newer pose replaces the older.
        if (last.since == Now()) trail.pop_back();
    }
    while (trail.size() > 1 && trail[1].since < Now() - afterlife) trail.erase(trail.begin());
    trail.push_back({Now(), pose});
}

Pose Particles::BirthplaceAt(double time) const {
    if (trail.empty()) return Object().WorldPose();
    // With stays since 1 and 3, time 2 finds the second as the later one and steps back to the
    // first. A time before the whole trail gets its first pose.
    const auto later = std::ranges::upper_bound(trail, time, {}, &Stay::since);
    return (later == trail.begin() ? later : std::prev(later))->pose;
}

void Particles::ForEach(FunctionRef<void(const Emitter&, const Particle&)> visit) const {
    std::int64_t number = 0;
    for (const Emitter& emitter : emitters) {
        // The emitter's number goes into the seed, so that emitters of one run do not draw alike.
        for (const Run& run : runs) ForEachOf(emitter, run, Branch(run.seed, number), visit);
        ++number;
    }
}

void Particles::ForEachOf(const Emitter& emitter, const Run& run, std::uint64_t seed,
                          FunctionRef<void(const Emitter&, const Particle&)> visit) const {
    const double now = Now();
    const double start = run.start + emitter.delay;
    const auto show = [&](std::int64_t number, double birth) {
        const auto age = static_cast<float>(now - birth);
        if (const auto particle = emitter.At(Branch(seed, number), age, BirthplaceAt(birth)))
            visit(emitter, *particle);
    };

    // Bursts count down from -1 and streams up from 0, so no two particles of an emitter share a
    // number.
    for (int i = 1; i <= emitter.burst; ++i) show(-i, start);
    if (emitter.rate <= 0) return;
    // Counts the stream's births before a time: at a rate of 10, 0.25 seconds give ceil(2.5) = 3,
    // born at 0, 0.1 and 0.2. Used for the oldest that may still live too, it spares the loop all
    // earlier ones.
    const auto bornBefore = [&](double time) {
        return static_cast<std::int64_t>(std::ceil(std::max(time - start, 0.0) * emitter.rate));
    };
    const std::int64_t born = bornBefore(std::min(now, run.end));
    for (std::int64_t i = bornBefore(now - emitter.life.high); i < born; ++i)
        show(i, start + static_cast<double>(i) / emitter.rate);
}

}  // namespace engine

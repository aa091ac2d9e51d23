/*
 * Checks the flight of a single particle against a simulation in small steps, and whole effects by
 * the number and places of their particles. Load puts one object with the given fields into a
 * scene, and Places collects where its particles are at that moment. The expected counts follow
 * from rate, life and the time that has run.
 */
#include "engine/particles/Particles.h"

#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/particles/ParticlesModule.h"
#include "support/Stage.h"

namespace engine {
namespace {

class ParticlesTest : public Stage {
protected:
    ParticlesTest() { AddParticles(world); }

    Particles& Load(std::string_view fields) {
        LoadScene(fmt::format("- {{name: Effect, Particles: {{{}}}}}", fields));
        return Get<Particles>("Effect");
    }

    std::vector<Vec3> Places() const {
        std::vector<Vec3> places;
        Get<Particles>("Effect").ForEach([&](const Emitter& /*emitter*/, const Particle& particle) {
            places.push_back(particle.position);
        });
        return places;
    }
};

TEST(EmitterTest, AFlightMatchesOneThatIsStepped) {
    for (const float drag : {0.0F, 2.5F}) {
        const Emitter emitter{
            .life = {2, 2}, .spread = 0, .speed = {4, 4}, .pull = {1, -9.8F, 0}, .drag = drag};
        // A quarter turn about x carries up onto forward, the way in which the particle is
        // expected to fly.
        const Pose birthplace{.position = {1, 2, 3}, .rotation = FromEuler({90, 0, 0})};
        Vec3 position = birthplace.position;
        Vec3 velocity = axis::forward * 4.0F;
        // A thousand steps make the one second that At is asked for. Without drag, stepping is off
        // by about 9.8 * 0.001 / 2 = 0.005, well within the 0.02 allowed.
        constexpr float step = 0.001F;
        for (int i = 0; i < 1000; ++i) {
            velocity += (emitter.pull - velocity * drag) * step;
            position += velocity * step;
        }
        const Particle particle = emitter.At(7, 1, birthplace).value_or(Particle());
        EXPECT_LT(glm::distance(particle.position, position), 0.02F) << drag;
        EXPECT_LT(glm::distance(particle.velocity, velocity), 0.02F) << drag;
    }
}

TEST_F(ParticlesTest, AStreamOutlivesItsStopAndIsNotDoubledByPlayingAgain) {
    Particles& effect = Load("playOnEnable: false, emitters: [{rate: 10, life: 1}]");
    RunFor(1);
    EXPECT_THAT(Places(), testing::IsEmpty());
    for (int i = 0; i < 123; ++i) {
        effect.Play();
        RunFrames();
    }
    // Ten are born each second and live for one, so ten are alive however often Play was called.
    EXPECT_EQ(Places().size(), 10U);
    EXPECT_TRUE(effect.IsPlaying());

    effect.Stop();
    RunFor(0.5F);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(Places().size(), 5U);
    // This makes 1.1 s since the stop, longer than the last particle lives.
    RunFor(0.6F);
    EXPECT_TRUE(effect.IsIdle());
}

TEST_F(ParticlesTest, ABurstStandsStillInAPauseLeavesTheDiceAloneAndThenDestroysItsObject) {
    // A copy taken before the effect loads. If the effect drew from the world's dice, the two
    // would differ at the end.
    Random untouched = world.dice;
    Load("destroyWhenDone: true, emitters: [{burst: 20, life: [0.5, 1], speed: [1, 2]}]");
    RunFor(0.2F);
    const std::vector<Vec3> before = Places();
    ASSERT_EQ(before.size(), 20U);
    EXPECT_NE(before[0], before[1]);

    world.clock.scale = 0;
    RunFor(2);
    EXPECT_EQ(Places(), before);
    world.clock.scale = 1;
    // The pause does not count, so the effect is 0.9 s old after this and 1.1 s after the next
    // run. The longest life is 1 s.
    RunFor(0.7F);
    EXPECT_NE(world.FindByName("Effect"), nullptr);
    RunFor(0.2F);
    EXPECT_EQ(world.FindByName("Effect"), nullptr);
    EXPECT_EQ(world.dice.Next(), untouched.Next());
}

TEST_F(ParticlesTest, ParticlesStayWhereTheyWereBornUnlessLocal) {
    for (const bool local : {false, true}) {
        Load(fmt::format("local: {}, emitters: [{{rate: 10, life: 5}}]", local));
        // Births are 0.1 s apart, so 0.45 lies between two of them: five come before the move and
        // five after it.
        RunFor(0.45F);
        Object("Effect").SetPosition({9, 0, 0});
        RunFor(0.5F);
        EXPECT_EQ(std::ranges::count(Places(), Vec3(9, 0, 0)), local ? 10 : 5);
    }
}

}  // namespace
}  // namespace engine

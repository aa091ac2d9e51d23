/*
 * Checks when scenes, templates and baked files are read, kept and dropped. Probe components write
 * their life cycle to the log, and Heard returns what was logged since its last call, so tests
 * compare whole sequences of events. Several tests rewrite a file between two steps: the text that
 * turns up later shows at which step the file was read.
 */
#include "support/Probe.h"

namespace engine {
namespace {

using LoadingTest = ProbeStage;

TEST_F(LoadingTest, TheLastSceneRequestedReplacesAllButWhatIsKept) {
    Write("scenes/First.yaml", "[{name: Wrong, Probe: {}}]");
    Write("scenes/Second.yaml", "[{name: New, Probe: {}}]");
    LoadScene("[{name: Old, Probe: {}}, {name: Kept, Probe: {}}]");
    Object("Kept").KeepAcrossScenes();
    auto& scenes = world.Use<Scenes>();
    scenes.Request("First");
    scenes.Request("Second").WhenDone(
        [](const std::string& address, bool loaded) { Log("{} {}", address, loaded); });
    // Clears the events of the first scene, so that the next Heard holds only those of the change.
    Heard();
    RunFrames(2);
    // Nothing of "Wrong" appears, since the second request replaced the first before a frame ran,
    // and "Kept" has no events because it is neither disabled nor destroyed.
    EXPECT_EQ(Heard(), "Old disable, Old destroy, New create, New enable, New start, Second true");
    EXPECT_EQ(scenes.Current(), "Second");
    EXPECT_NE(world.FindByName("Kept"), nullptr);
}

TEST_F(LoadingTest, ASceneThatFailsToLoadLeavesTheCurrentOneRunning) {
    // "Good" is valid and comes first, but the reference in "Bad" has no target, so the scene
    // fails as a whole and even "Good" must log nothing.
    Write("scenes/Bad.yaml", "[{name: Good, Probe: {}}, {name: Bad, Probe: {other: Nobody}}]");
    LoadScene("[{name: Old, Probe: {}}]");
    for (const char* address : {"Bad", "Absent"}) {
        world.Use<Scenes>().Request(address).WhenDone(
            [](const std::string&, bool loaded) { Log("ok {}", loaded); });
        RunFrames();
    }
    EXPECT_EQ(log.Count("ok false"), 2);
    EXPECT_EQ(log.Count("Good"), 0);
    EXPECT_TRUE(Get<Probe>("Old").IsLive());
}

TEST_F(LoadingTest, ALoadTakesAFrameUnlessTheAssetIsLoadedAlready) {
    Write("templates/Parts/Cog.yaml", "Probe: {other: A}");
    LoadScene("[{name: A, Probe: {part: Parts/Cog}}, {name: B, Probe: {part: Absent}}]");
    Heard();
    Get<Probe>("A").SpawnPart();
    EXPECT_EQ(Heard(), "");
    RunFrames();
    // The spawner hears of its part after the part is enabled but before it starts. The part's
    // `other: A` finds the spawner outside the template.
    EXPECT_EQ(Heard(), "Parts/Cog create, Parts/Cog enable, A spawned, Parts/Cog start");
    EXPECT_EQ(Show("A/Parts/Cog:Probe.other"), "A");

    Get<Probe>("A").SpawnPart();
    // No frame has run since the second SpawnPart, so a template that is already loaded is spawned
    // within the call.
    EXPECT_EQ(log.Count("A spawned"), 1);

    Get<Probe>("B").SpawnPart();
    RunFrames();
    EXPECT_EQ(log.Count("B got nothing"), 1);
}

TEST_F(LoadingTest, ASceneChangeDropsOnlyTheAssetsThatNothingHolds) {
    Write("templates/Held.yaml", "{}");
    Write("templates/Dropped.yaml", "{}");
    auto& assets = world.Use<Assets>();
    const Asset<Template> held = assets.Get<Template>("Held");
    // A weak pointer watches the template without holding it, so the scene change is free to drop
    // it.
    const std::weak_ptr<const Template> dropped = assets.Get<Template>("Dropped").Shared();
    LoadScene("[]");
    EXPECT_TRUE(dropped.expired());
    EXPECT_EQ(assets.Get<Template>("Held"), held);
}

// What only a service takes on the scene's first frame outlives the change of scene that its load makes, and
// is read only for a service that asked for it.
TEST_F(LoadingTest, ALoadReadsTheOtherPartsOfItsPreloadsOnlyWhenAsked) {
    Write("templates/Seen.yaml", "{}");
    Write("templates/Drawn.yaml", "{}");
    Write("preloads/Level.yaml", "{objects: [templates/Seen.yaml], scenery: [templates/Drawn.yaml]}");
    Write("scenes/Level.yaml", "[{template: Seen}]");
    auto& assets = world.Use<Assets>();
    assets.AllowPreloading<Template>();
    auto& scenes = world.Use<Scenes>();
    scenes.LoadNow("Level");
    EXPECT_TRUE(assets.IsLoaded("templates/Seen.yaml"));
    EXPECT_FALSE(assets.IsLoaded("templates/Drawn.yaml"));

    scenes.AlsoPreload(&Preloads::scenery);
    scenes.AlsoPreload(&Preloads::scenery);
    // The file changes before the second load and again after it. Only a read during that load can
    // give "Early": an earlier read finds no tag, a later one finds "Late".
    Write("templates/Drawn.yaml", "tag: Early");
    scenes.LoadNow("Level");
    Write("templates/Drawn.yaml", "tag: Late");
    EXPECT_EQ(assets.Get<Template>("Drawn")->object.At("tag").Text(), "Early");
}

TEST_F(LoadingTest, APreloadListChangesNothingButWhenFilesAreRead) {
    Write("templates/Listed.yaml", "tag: Early");
    Write("templates/Broken.yaml", "tag: [");
    Write("preloads/Level.yaml",
          "objects: [templates/Listed.yaml, templates/Broken.yaml, templates/Gone.yaml]");
    Write("scenes/Level.yaml", "[{template: Listed}]");
    auto& assets = world.Use<Assets>();
    assets.AllowPreloading<Template>();
    // Reads the file now. The text written next must not reach the scene, because the load uses
    // what is already in memory.
    assets.Preload(std::array<std::string, 1>{"templates/Listed.yaml"});
    Write("templates/Listed.yaml", "tag: Late");

    world.Use<Scenes>().LoadNow("Level");
    EXPECT_EQ(Object("Listed").Tag(), "Early");
    // The broken and the absent entry of the list did not stop the load. The mistake is reported
    // to whoever asks for that template.
    EXPECT_THROW(assets.Get<Template>("Broken"), ContentError);
}

TEST_F(LoadingTest, BakedContentThatIsMissingOrChangedIsFatal) {
    const Path& folder = content.Location();
    // No manifest has been written yet, so the folder cannot be opened as baked.
    EXPECT_THROW(ContentFolder::Baked(folder), FatalError);
    for (const char* file : {"a/Kept File", "a/Changed", "a/Gone"}) Write(file, "bytes");
    ContentFolder::WriteManifest(folder);
    // Same length as before, so a comparison of sizes would not notice the change.
    Write("a/Changed", "bytez");
    std::filesystem::remove(folder / "a/Gone");

    // Opening succeeds although one listed file is changed and another gone: each is found out
    // when it is read.
    const ContentFolder baked = ContentFolder::Baked(folder);
    EXPECT_EQ(baked.Read("a/Kept File"), "bytes");
    // The path leads to a file that exists, but it is not spelled as in the manifest.
    EXPECT_FALSE(baked.Has("a/../a/Kept File"));
    EXPECT_THROW(baked.Read("a/Changed"), FatalError);
    EXPECT_THROW(baked.Read("a/Gone"), FatalError);

    // A manifest cut to its first 40 characters is refused on opening, before any file is read.
    Write(".manifest", ReadFile(folder / ".manifest").value().substr(0, 40));
    EXPECT_THROW(ContentFolder::Baked(folder), FatalError);
}

}  // namespace
}  // namespace engine

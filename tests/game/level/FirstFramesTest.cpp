#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// A level that opens on its task list shows its first task as it stands, open and with its steps, from the
/// first frame in which the list shows: it neither flashes a tick nor gains its steps a moment later.
class FirstFrames : public GameTest {
protected:
    /// What the list says, or "" while it is hidden.
    std::string Shown() {
        if (!Object("Task List").IsActiveInScene()) return "";
        const auto line = [&](std::string_view name) {
            return fmt::format("{} {}", Object(name).Get<Image>().sprite.Address(),
                               Object(fmt::format("{}/Text", name)).Get<Label>().text);
        };
        std::string shown = line("Main Task");
        for (int slot = 1; slot <= 3; ++slot) {
            const std::string name = fmt::format("Lines/Task {}", slot);
            if (Object(name).IsActiveInScene() && !Object(name + "/Text").Get<Label>().text.empty())
                shown += " | " + line(name);
        }
        return shown;
    }
};

TEST_F(FirstFrames, ALevelShowsItsFirstTaskAsItStands) {
    for (const char* level : {"Outside", "House", "Explosion", "Drosk 3", "Drosk 4", "Drosk 5"}) {
        SCOPED_TRACE(level);
        Play("load \"{}\"", level);
        std::string first;
        for (int frame = 0, shownFor = 0; frame < 60 * 60 && shownFor < 180; ++frame) {
            Play("frames 1");
            const std::string shown = Shown();
            if (first.empty()) first = shown;
            if (first.empty()) continue;
            ++shownFor;
            if (shown == first) continue;
            ADD_FAILURE() << "frame " << frame << " shows " << shown << "\nafter " << first;
            break;
        }
        EXPECT_THAT(first, ::testing::StartsWith("UI/Task Open "));
    }
}

}  // namespace
}  // namespace game

#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/graphics/Material.h"
#include "game/Prelude.h"

namespace game {

/// The three scripted sequences of "Outside", in game time. Each has a manager of its own, whose lists hold
/// what it drives: see docs/story.md. The one on "Cutscene 1 Manager" plays the opening when it starts.
class CutsceneManager : public Component {
public:
    static void Describe(Type<CutsceneManager>& type);

    List<bool> states;
    List<int> numbers;
    List<Ref<SceneObject>> gameObjects;
    List<Asset<Material>> materials;
    List<Asset<Texture>> sprites;
    List<Ref<AudioSource>> sounds;

private:
    void OnStart() override;

    /// The radio call and the crash.
    Routine PlayCutscene1();
    /// Out of the wreck.
    Routine PlayTransition1();
    /// The ice titan, and on to the menu.
    Routine PlayCutscene2();

    void Show(std::initializer_list<int> entries, bool shown = true);
    void PlayOverlay(int entry, const std::string& clip);
};

}  // namespace game

/*
 * Runs one playhead over a clip picked by name. `Play` sets the name and the playhead together,
 * `Advance` moves the playhead and sends the cues it reaches, and `Apply` hands the current moment
 * to `Show`. An empty name means that nothing plays, though the playhead may stay for one more
 * `Apply`.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/assets/Assets.h"
#include "engine/base/Text.h"

namespace engine {

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.FIELD(clips).FIELD(defaultClip).FIELD(playOnEnable).FIELD(realTime);
    type.READ_ONLY(playing, Playing).READ_ONLY(time, Time);
    type.OPERATION(Play).OPERATION(PlayDefault).OPERATION(Stop);
}

void ClipPlayer::NamedClips::Read(const Node& node, const Reader& reader) {
    if (!all.empty()) node.Fail("the clips of a player cannot be replaced");
    for (const Node& each : node.IsScalar() ? std::span(&node, 1) : std::span(node.items)) {
        const std::string& address = each.Text();
        // The address "hero/Walk" gives "Walk". Without a slash `rfind` gives `npos`, which wraps
        // to 0 when 1 is added, so the whole address is the name.
        std::string name = node.IsMap() ? each.key : address.substr(address.rfind('/') + 1);
        for (const auto& [taken, clip] : all) {
            if (taken == name) each.Fail("two clips are named \"{}\"; name them in a map", name);
        }
        each.Blame([&] { all.emplace_back(std::move(name), AssetsOf(reader, each).Get<Clip>(address)); });
    }
}

const Clip& ClipPlayer::NamedClips::At(std::string_view name) const {
    std::vector<std::string_view> known;
    for (const auto& [each, clip] : all) {
        if (each == name) return *clip;
        known.push_back(each);
    }
    throw Fault("unknown clip '{}'; {}", name, Suggest(name, known));
}

const std::string& ClipPlayer::DefaultName() const {
    if (clips.all.empty()) throw Fault("'clips' is empty");
    return defaultClip.empty() ? clips.all.front().first : defaultClip;
}

void ClipPlayer::Validate() const {
    clips.At(DefaultName());
    for (const auto& [name, clip] : clips.all) Check(*clip);
}

void ClipPlayer::Play(const std::string& name) {
    const Clip& clip = clips.At(name);
    // A clip that does not loop can begin again at its very end: with a length of 2, a cue at 2
    // whose handler plays the same name restarts it.
    if (name == playing && (clip.loop || Time() < clip.length)) return;
    playing = name;
    playhead.emplace(clip);
    ++changes;
    fields.Release();
    Wake();
}

void ClipPlayer::PlayDefault() { Play(DefaultName()); }

void ClipPlayer::Stop() {
    playing.clear();
    playhead.reset();
    ++changes;
}

void ClipPlayer::OnEnable() {
    if (IsPlaying()) {
        Wake();
    } else if (playOnEnable) {
        PlayDefault();
    }
}

bool ClipPlayer::Advance(float seconds) {
    const int changesBefore = changes;
    while (IsPlaying()) {
        if (const Clip::Cue* event = playhead->Advance(seconds)) {
            // A handler sees the event's own moment, which also stays if it stops the clip.
            Guard([&] { Apply(); });
            Send(*event);
            // The handler may have replaced or dropped the playhead, so this step goes no further.
            if (changes != changesBefore) break;
        } else if (!playhead->IsAtEnd()) {
            break;
        } else if (playhead->GetClip().loop) {
            playhead->Rewind();
        } else {
            // Only the name goes, because `Apply` still needs the playhead to show the last
            // moment.
            playing.clear();
        }
    }
    return IsPlaying();
}

void ClipPlayer::Apply() {
    if (!playhead) return;
    const ClipSample sample{&playhead->GetClip(), playhead->Time()};
    // The sample is taken before this, since it reads the playhead.
    if (!IsPlaying()) playhead.reset();
    Show({&sample, 1});
}

}  // namespace engine

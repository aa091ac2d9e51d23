/*
 * Reads clips and plays them back. `Clip::Parse` reads the file into a `ClipFile`, builds tracks,
 * bones and events from its nodes, and settles the length last. `ReadTime` keeps keys and events
 * in order of time, which the search in `KeyAt` and the stops of `Playhead::Advance` rely on.
 * Sampling a track depends on the time alone, while a `Playhead` also remembers which event comes
 * next.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

#include "engine/animation/BoneTracks.h"
#include "engine/assets/Assets.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

struct ClipFile {
    static void Describe(Type<ClipFile>& type) {
        type.FIELD(length).FIELD(loop).FIELD(ease).FIELD(tracks).FIELD(events);
        type.FIELD(bones).FIELD(mirror).FIELD(additive);
    }

    std::optional<float> length;
    bool loop = false;
    Ease ease = Ease::linear;
    Node tracks;
    Node events;
    Node bones;
    std::optional<float> mirror;
    bool additive = false;
};

/// A scalar that is blamed on `place`'s line.
Node ScalarAt(const Node& place, std::string text) {
    return {.form = Node::Form::scalar, .text = std::move(text), .file = place.file, .line = place.line};
}

float ReadTime(const Node& entry, std::string_view text, float earliest) {
    const std::optional<float> time = ParseNumber<float>(text);
    if (!time) entry.Fail("expected a time in seconds, not '{}'", text);
    // Equal times pass, which lets a value jump: of two keys at 1, `KeyAt` picks the later from 1
    // on.
    if (*time < earliest) entry.Fail("times must rise from 0, but {} follows {}", *time, earliest);
    return *time;
}

/// Zero for what is not made of numbers; whether that suits the field is only known with an object at hand.
Vec4 NumbersOf(const Node& value) {
    // A scalar is tried as a colour, then as a number for x. A list fills the components in order,
    // and items past the fourth are ignored.
    Vec4 numbers = ParseColor(value.text).value_or(Vec4(ParseNumber<float>(value.text).value_or(0), 0, 0, 0));
    for (int i = 0; i < Vec4::length() && std::cmp_less(i, value.items.size()); ++i)
        numbers[i] = ParseNumber<float>(value.items[static_cast<std::size_t>(i)].text).value_or(0);
    return numbers;
}

Clip::Cue ReadCue(const Node& entry, float earliest) {
    Clip::Cue cue{ReadTime(entry, entry.key, earliest)};
    for (const Node& call : entry.IsList() ? std::span(entry.items) : std::span(&entry, 1)) {
        std::vector<Node> words = SplitArguments(call.Text());
        if (words.empty()) call.Fail("expected an operation");
        cue.calls.push_back({ScalarAt(call, words.front().text), {words.begin() + 1, words.end()}});
    }
    return cue;
}

}  // namespace

Track Track::Read(const Node& written, Ease usualEase) {
    Track track{.path = ScalarAt(written, written.key)};
    if (!written.IsMap()) {
        track.keys.push_back({0, usualEase, NumbersOf(written), written});
        return track;
    }
    for (const Node& entry : written.items) {
        const std::vector<Node> words = SplitArguments(entry.key);
        if (words.empty() || words.size() > 2) entry.Fail("a key is 'time: value' or 'time ease: value'");
        const float time = ReadTime(entry, words[0].text, track.keys.empty() ? 0 : track.keys.back().time);
        const Ease ease = words.size() == 2 ? ReadAs<Ease>(ScalarAt(entry, words[1].text)) : usualEase;
        track.keys.push_back({time, ease, NumbersOf(entry), entry});
    }
    if (track.keys.empty()) written.Fail("a track needs a key");
    return track;
}

Clip Clip::Parse(const AssetFile& file) {
    const Node root = Node::Parse(file.bytes, file.name);
    const auto written = ReadAs<ClipFile>(root);
    Clip clip{.loop = written.loop, .additive = written.additive};
    clip.bones = ReadBoneTracks(written.bones, written.ease, written.mirror);
    for (const Node& entry : written.tracks.Entries())
        entry.Blame([&] { clip.tracks.push_back(Track::Read(entry, written.ease)); });
    float last = 0;
    for (const Node& entry : written.events.Entries())
        entry.Blame([&] { last = clip.events.emplace_back(ReadCue(entry, last)).time; });
    for (const Track& track : clip.tracks) last = std::max(last, track.keys.back().time);
    for (const BoneTrack& bone : clip.bones) last = std::max(last, bone.track.keys.back().time);
    clip.length = written.length.value_or(last);
    // Only a written length can fall short, so `length` is there to blame. A longer one holds the
    // last values until the end.
    if (clip.length < last) root.At("length").Fail("the clip ends before its last key or event, at {}", last);
    constexpr float shortestLoop = 0.01F;
    if (clip.loop && clip.length < shortestLoop) root.At("loop").Fail("a clip that loops needs a length");
    // Must come after the length is settled: the key that closes a loop may lie past the end, and
    // must not lengthen the clip.
    FinishBoneTracks(clip);
    return clip;
}

const Track::Key& Track::KeyAt(float time) const {
    // The search leaves out the first key, so stepping back by one lands on a key even for a time
    // before them all.
    return *(std::ranges::upper_bound(keys.begin() + 1, keys.end(), time, {}, &Key::time) - 1);
}

Vec4 Track::Sample(float time) const {
    const Key& from = KeyAt(time);
    if (&from == &keys.back() || time <= from.time) return from.numbers;
    const Key& to = *std::next(&from);
    // `to` lies later than `time`, so the divisor is above 0. Between keys at 1 and 3, time 2 is
    // 0.5 of the way, eased as the later key says.
    return glm::mix(from.numbers, to.numbers, Eased(to.ease, (time - from.time) / (to.time - from.time)));
}

// `seconds` comes back as what was not spent: at 0.9, with an event at 1 and 0.25 to spend, it
// stops at 1 with 0.15 left. Null means that the time is used up or the end is reached. Events at
// the very end are returned before `IsAtEnd` turns true.
const Clip::Cue* Playhead::Advance(float& seconds) {
    const Clip::Cue* event = nextEvent < clip->events.size() ? &clip->events[nextEvent] : nullptr;
    const float stop = event ? event->time : clip->length;
    if (time + seconds < stop) {
        time += std::exchange(seconds, 0.0F);
        return nullptr;
    }
    seconds = std::max(0.0F, seconds - (stop - time));
    time = stop;
    if (event) ++nextEvent;
    return event;
}

// Events at exactly that time are passed as well. A loop is not wrapped: the playhead stops at the
// end.
void Playhead::Seek(float seconds) {
    Rewind();
    while (Advance(seconds)) {
    }
}

// `nextEvent` stays behind, so `Advance` must not follow without a `Rewind`. In a loop of length
// 2, 0.3 from 1.9 leads to 0.2.
void Playhead::Skip(float seconds) {
    time = clip->loop ? std::fmod(time + seconds, clip->length) : std::min(time + seconds, clip->length);
}

}  // namespace engine

/*
 * Turns the written bones of a clip into tracks of changes from rest, and samples them.
 * `ReadBoneTracks` reads entries in order, so that one may repeat an earlier one with `like`, and
 * then adds mirrored copies. `FinishBoneTracks` runs once the length is known, and closes loops
 * with a key that `BoneTrack::Sample` counts on when it wraps time.
 */
#include "engine/animation/BoneTracks.h"

#include <algorithm>

#include "engine/animation/Rig.h"
#include "engine/assets/Assets.h"

namespace engine {
namespace {

using Channel = BoneTrack::Channel;

struct Likeness {
    static void Describe(Type<Likeness>& type) { type.FIELD(like).FIELD(delay).FIELD(times); }

    std::string like;
    float delay = 0;
    float times = 1;
};

// The last dot parts the bone from the channel; without a dot the whole text is the bone and the
// channel is rotation.
std::pair<std::string, Channel> ReadTarget(const std::string& text) {
    const std::size_t dot = text.rfind('.');
    if (dot == std::string::npos) return {text, Channel::rotation};
    return {text.substr(0, dot), ReadAs<Channel>(Node::Scalar(text.substr(dot + 1)))};
}

// A written scale of 1.2 becomes a change of 0.2 on all axes, and a lone number for a rotation
// fills x only.
Vec3 ReadChange(const Node& value, Channel channel) {
    if (channel == Channel::scale)
        return (value.IsScalar() ? Vec3(ReadAs<float>(value)) : ReadAs<Vec3>(value)) - 1.0F;
    if (channel == Channel::rotation && value.IsScalar()) return {ReadAs<float>(value), 0, 0};
    return ReadAs<Vec3>(value);
}

const BoneTrack* FindTrack(const std::vector<BoneTrack>& tracks, const std::string& bone, Channel channel) {
    const auto found = std::ranges::find_if(
        tracks, [&](const BoneTrack& track) { return track.bone == bone && track.channel == channel; });
    return found != tracks.end() ? &*found : nullptr;
}

BoneTrack Echo(BoneTrack track, std::string bone, float delay, Vec3 factor) {
    track.bone = std::move(bone);
    track.delay += delay;
    for (Track::Key& key : track.track.keys) key.numbers *= Vec4(factor, 0);
    return track;
}

BoneTrack ReadBoneTrack(const Node& entry, Ease usualEase, const std::vector<BoneTrack>& earlier) {
    const auto [bone, channel] = ReadTarget(entry.key);
    if (!entry.IsMap() || !entry.Find("like")) {
        BoneTrack read{bone, channel, Track::Read(entry, usualEase)};
        for (Track::Key& key : read.track.keys) key.numbers = Vec4(ReadChange(key.value, channel), 0);
        return read;
    }
    const auto likeness = ReadAs<Likeness>(entry);
    // The channel is that of the new entry; one written in `like` is ignored.
    const BoneTrack* model = FindTrack(earlier, ReadTarget(likeness.like).first, channel);
    if (!model) entry.Fail("no earlier {} track is for \"{}\"", NameOf(channel), likeness.like);
    BoneTrack echo = Echo(*model, bone, likeness.delay, Vec3(likeness.times));
    echo.track.path.line = entry.line;
    return echo;
}

}  // namespace

std::vector<BoneTrack> ReadBoneTracks(const Node& written, Ease usualEase, std::optional<float> mirrorDelay) {
    std::vector<BoneTrack> tracks;
    for (const Node& entry : written.Entries())
        entry.Blame([&] { tracks.push_back(ReadBoneTrack(entry, usualEase, tracks)); });
    if (!mirrorDelay) return tracks;

    constexpr std::array<Vec3, BoneTrack::channelCount> mirrors{mirroredTurn, mirroredShift, Vec3(1)};
    // Goes over a copy, since `tracks` grows. A track written for the other side wins over a
    // mirrored one.
    for (const BoneTrack& track : std::vector(tracks)) {
        const std::string other = OtherSide(track.bone);
        if (!FindTrack(tracks, other, track.channel))
            tracks.push_back(
                Echo(track, other, *mirrorDelay, mirrors[static_cast<std::size_t>(track.channel)]));
    }
    return tracks;
}

void FinishBoneTracks(Clip& clip) {
    for (BoneTrack& bone : clip.bones) {
        std::vector<Track::Key>& keys = bone.track.keys;
        // With length 2 and keys at 0.5 and 1.5, the first key is repeated at 2.5, so that the way
        // back to it is blended too.
        if (clip.loop && keys.size() > 1 && keys.back().time < keys.front().time + clip.length) {
            keys.push_back(keys.front());
            keys.back().time += clip.length;
        }
        float farthest = 0;
        float largest = 0;
        for (const Track::Key& key : keys) {
            farthest = std::max(farthest, glm::length(key.numbers));
            largest = std::max({largest, key.numbers.x, key.numbers.y, key.numbers.z});
        }
        // Shifts add up and growths multiply, as if each bone hung from the last: growths of 0.2
        // and 0.5 give 1.2 * 1.5 = 1.8.
        if (bone.channel == Channel::position) clip.farthestShift += farthest;
        if (bone.channel == Channel::scale) clip.mostGrowth *= 1 + largest;
    }
}

Vec3 BoneTrack::Sample(const Clip& clip, float time) const {
    time -= delay;
    // Wraps into the one length that starts at the first key. With length 2, a first key at 0.5
    // and a delay of 0.2, time 0.1 becomes -0.1 and then 1.9.
    if (clip.loop) time -= clip.length * std::floor((time - track.keys.front().time) / clip.length);
    return track.Sample(time);
}

}  // namespace engine

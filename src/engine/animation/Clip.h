#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/assets/Asset.h"
#include "engine/base/Node.h"

namespace engine {

/// The values that one field takes in the course of a clip.
struct Track {
    struct Key {
        float time;
        Ease ease;     ///< Of the way to this key.
        Vec4 numbers;  ///< Of a number, a vector or a colour.
        Node value;    ///< As written.
    };

    /// From a map of keys, or a constant.
    static Track Read(const Node& written, Ease usualEase);

    /// The last key at or before `time`, or else the first.
    const Key& KeyAt(float time) const;
    Vec4 Sample(float time) const;

    Node path;              ///< A `FieldPath`, as seen from the animated object.
    std::vector<Key> keys;  ///< In order of time; never empty.
};

struct Clip;

/// How one bone of a `Skeleton` turns, shifts or grows. The numbers of its keys are changes from rest.
struct BoneTrack {
    enum class Channel : std::uint8_t { rotation, position, scale };
    static constexpr std::size_t channelCount = 3;

    Vec3 Sample(const Clip& clip, float time) const;

    std::string bone;
    Channel channel;
    Track track;
    float delay = 0;  ///< Seconds by which it lags behind its keys.
};

/// Fields that change over time, and operations that are called on the way. See docs/animation.md.
struct Clip {
    static constexpr AssetKind kind{"clips", ".yaml"};
    static Clip Parse(const AssetFile& file);

    struct Call {
        Node operation;
        std::vector<Node> arguments;
    };

    /// The calls of one moment are all made, whatever the first of them does to the clip.
    struct Cue {
        float time;
        std::vector<Call> calls;
    };

    float length = 0;  ///< Seconds; above 0 if it loops.
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Cue> events;  ///< In order of time, none after the end.

    std::vector<BoneTrack> bones;
    bool additive = false;    ///< Its bone tracks are added to those of the layers below.
    float farthestShift = 0;  ///< Metres; no bone is shifted farther, with those above it.
    float mostGrowth = 1;     ///< The same for scale.
};

/// A clip at one moment, and how strongly it shows.
struct ClipSample {
    const Clip* clip;
    float time;
    float weight = 1;        ///< Against the samples before it in its layer.
    bool opensLayer = true;  ///< A layer replaces, field by field, what the layers before it gave.
};

/// A place in a clip. It keeps time and deals out events, and knows nothing of tracks.
class Playhead {
public:
    explicit Playhead(const Clip& played) : clip(&played) {}

    const Clip& GetClip() const { return *clip; }
    float Time() const { return time; }
    bool IsAtEnd() const { return time >= clip->length && nextEvent == clip->events.size(); }

    /// Spends `seconds` on moving forward, but stops at the next event, which it returns, or at the end.
    const Clip::Cue* Advance(float& seconds);
    /// Moves on, round a loop too, for a clip whose events no longer count.
    void Skip(float seconds);
    /// Goes to that time from the start, past the events before it.
    void Seek(float seconds);
    void Rewind() { *this = Playhead(*clip); }

private:
    const Clip* clip;
    float time = 0;
    std::size_t nextEvent = 0;
};

}  // namespace engine

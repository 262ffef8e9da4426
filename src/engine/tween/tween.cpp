/*
 * Runs tweens and sequences of them from a pool of records. A Tween token names a record by index
 * and generation and holds the shared state weakly; dropping the token ends the record. An advance
 * walks the top-level records in order of making and moves them with Goto, which leads to a
 * motion's Apply or, for a sequence, to MoveLegs and a Goto on the children. Callbacks may make,
 * kill or complete tweens meanwhile, so ending one merely clears a flag, and Compact recycles
 * records when no advance is running.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/engine.h"
#include "engine/log/log.h"
#include "engine/scene/node.h"

namespace {
constexpr std::uint32_t NoRecord = std::numeric_limits<std::uint32_t>::max();
constexpr double Infinite = std::numeric_limits<double>::infinity();
constexpr double NotStarted = -1;  // a sequence's position before its first advance
}  // namespace

// One leg of a sequence: a tween (or nested sequence) that starts at `at`, or a callback run when the
// sequence's time passes `at` going forwards.
struct Leg {
    double at = 0;
    // NoRecord marks a callback leg. Otherwise the leg owns this record, which is released
    // together with the sequence.
    std::uint32_t record = NoRecord;
    std::function<void()> callback;
};

struct Record {
    // Raised on each release, so a token kept from an earlier use of the same slot no longer
    // matches.
    std::uint32_t generation = 0;
    bool alive = false;
    // Set once a sequence has taken the record: the parent then moves it, and Compact drops it
    // from the active list without releasing it.
    bool inSequence = false;
    bool paused = false;
    bool started = false;  // the start values are taken
    bool ended = false;    // reached its end; a sequence leg may be rewound
    // Kept apart from link, because a handle whose node is gone tests the same as one that was
    // never set.
    bool linked = false;
    Handle<Node> link;
    std::unique_ptr<TweenMotion> motion;  // none for delays and sequences
    TweenOptions options;
    double duration = 0;  // of one loop
    double elapsed = 0;   // delay included
    // Sequences only
    bool isSequence = false;
    std::vector<Leg> legs;
    std::uint32_t lastLeg = NoRecord;  // index into legs of the last tween added, for Join
    double position = NotStarted;      // where the legs were last put, in one loop's time
    int loop = 0;                      // the loop the legs are in

    // A delay of 0.5, a duration of 2 and 3 loops give 6.5. Zero loops count as one.
    double Span() const {
        if (options.loops < 0) return Infinite;
        return options.delay + duration * std::max(options.loops, 1);
    }
};

struct TweenState {
    // Held by pointer so that a Record reference stays valid when a callback makes a tween and
    // this vector grows.
    std::vector<std::unique_ptr<Record>> records;
    std::vector<std::uint32_t> free;
    std::vector<std::uint32_t> active;  // top-level records, in order of making
    int advancing = 0;

    std::uint32_t Allocate() {
        if (!free.empty()) {
            const std::uint32_t index = free.back();
            free.pop_back();
            return index;
        }
        records.push_back(std::make_unique<Record>());
        return static_cast<std::uint32_t>(records.size() - 1);
    }

    void Release(std::uint32_t index) {
        Record& record = *records[index];
        for (const Leg& leg : record.legs) {
            if (leg.record != NoRecord) Release(leg.record);
        }
        const std::uint32_t generation = record.generation + 1;
        record = Record{};
        record.generation = generation;
        free.push_back(index);
    }

    void Compact() {
        if (advancing > 0) return;
        std::erase_if(active, [&](std::uint32_t index) {
            Record& record = *records[index];
            // Tested before alive: a record taken into a sequence belongs to its parent and must
            // only leave this list, not go back to the pool.
            if (record.inSequence) return true;
            if (record.alive) return false;
            Release(index);
            return true;
        });
    }

    // Ends a record that reached its end: it is dead before `onComplete` runs, so the callback may drop it.
    void Finish(Record& record) {
        record.alive = false;
        if (record.options.onComplete) RunGuarded(record.options.onComplete);
    }

    // Puts a record at `elapsed` seconds of its own time (delay included). Returns whether it is at its end.
    bool Goto(Record& record, double elapsed) {
        record.elapsed = elapsed;
        const double local = elapsed - record.options.delay;
        if (local < 0) {
            // Only a sequence rewinding its legs goes back before a start.
            if (record.started) Show(record, 0, 0);
            record.ended = false;
            return false;
        }
        // The start values are read when the delay is over, not when the tween is made, so a leg
        // starts from where the legs before it left the node.
        if (!record.started) {
            record.started = true;
            if (record.motion) RunGuarded([&] { record.motion->Begin(); });
        }
        const int loops = record.options.loops;
        const bool forEver = loops < 0;
        // Without a duration the record is at its end at once, even when set to loop for ever;
        // this also keeps zero out of the divisions below.
        if (record.duration <= 0 || (!forEver && local >= record.duration * std::max(loops, 1))) {
            // The last loop decides where it stops: a yoyo of 2 loops ends in loop 1, which runs
            // backwards, and so finishes back at its start.
            Show(record, 1, std::max(loops, 1) - 1);
            record.ended = true;
            return true;
        }
        const int loop = static_cast<int>(std::floor(local / record.duration));
        Show(record, (local - loop * record.duration) / record.duration, loop);
        record.ended = false;
        return false;
    }

    // Shows a fraction of one loop, running backwards on the odd loops of a yoyo.
    void Show(Record& record, double t, int loop) {
        const bool backwards = record.options.loopType == LoopType::Yoyo && loop % 2 == 1;
        // Flipped before easing, so the way back retraces the way out instead of easing anew.
        if (backwards) t = 1 - t;
        if (record.isSequence) {
            MoveSequence(record, t * record.duration, loop);
        } else if (record.motion) {
            // Only incremental loops build on each other; otherwise the motion is told loop 0 and
            // starts again from its first start value.
            const int done = record.options.loopType == LoopType::Incremental ? loop : 0;
            RunGuarded([&] { record.motion->Apply(Eased(record.options.ease, t), done); });
        }
    }

    void MoveSequence(Record& sequence, double position, int loop) {
        if (loop != sequence.loop) {
            // Finish the loop the legs are in, then enter the new one from its start (or, for a yoyo, its end).
            const bool wasBackwards = sequence.options.loopType == LoopType::Yoyo && sequence.loop % 2 == 1;
            MoveLegs(sequence, sequence.position, wasBackwards ? 0 : sequence.duration);
            if (sequence.options.loopType != LoopType::Yoyo) {
                // Going backwards runs no callback legs; it returns the started legs to their
                // start values so that they can play again.
                MoveLegs(sequence, sequence.duration, 0);
                // MoveLegs leaves out its starting point, so a callback at 0 fires again in the
                // new loop only if the move starts below 0.
                sequence.position = NotStarted;
            }
            sequence.loop = loop;
        }
        MoveLegs(sequence, sequence.position, position);
        sequence.position = position;
    }

    void MoveLegs(Record& sequence, double from, double to) {
        const std::uint32_t generation = sequence.generation;
        // A callback can kill the sequence, so this is asked again before each leg.
        const auto stillThere = [&] { return sequence.alive && sequence.generation == generation; };
        if (to >= from) {
            for (std::size_t i = 0; i < sequence.legs.size() && stillThere(); ++i) {
                const Leg& leg = sequence.legs[i];
                if (leg.record == NoRecord) {
                    // The range leaves out its start and includes its end: moving from 1 to 2 and
                    // then to 3 runs a callback at 2 once.
                    if (leg.at > from && leg.at <= to) RunGuarded(leg.callback);
                    continue;
                }
                Record& child = *records[leg.record];
                // Skips a leg that is not reached yet, or one that ended and was already passed. A
                // leg whose end lies inside the move is still put at exactly its end, as its time
                // is cut to its span.
                if (to < leg.at || (from > leg.at + child.Span() && child.ended)) continue;
                if (child.linked && !child.link) continue;
                const bool wasEnded = child.ended;
                // onComplete belongs to the change to ended, so a leg that is touched again while
                // at its end does not repeat it.
                if (Goto(child, std::min(to - leg.at, child.Span())) && !wasEnded && child.options.onComplete) {
                    RunGuarded(child.options.onComplete);
                }
            }
        } else {
            // Reverse order matters when legs change the same value: with legs from 0 to 1 and
            // from 1 to 2, the second is undone to 1 and then the first to 0.
            for (std::size_t i = sequence.legs.size(); i-- > 0 && stillThere();) {
                const Leg& leg = sequence.legs[i];
                if (leg.record == NoRecord) continue;
                Record& child = *records[leg.record];
                if (from < leg.at || to > leg.at + child.Span() || !child.started) continue;
                if (child.linked && !child.link) continue;
                // Any negative time puts the leg before its start, so -1 is enough however far
                // back the sequence goes.
                Goto(child, std::max(to - leg.at, -1.0));
            }
        }
    }

    void Advance(double scaled, double unscaled) {
        ++advancing;
        const std::size_t count = active.size();  // what callbacks make now starts at the next advance
        for (std::size_t i = 0; i < count; ++i) {
            Record& record = *records[active[i]];
            if (!record.alive || record.inSequence || record.paused) continue;
            if (record.linked && !record.link) {
                record.alive = false;  // its node is gone: end without a word
                continue;
            }
            const double seconds = (record.options.unscaled ? unscaled : scaled) * record.options.timeScale;
            // A callback run inside Goto may have killed the record, and a killed one must not
            // complete as well.
            if (Goto(record, record.elapsed + seconds) && record.alive) Finish(record);
        }
        --advancing;
        Compact();
    }

    void Complete(Record& record) {
        if (record.options.loops < 0) {
            // A tween looping for ever completes at the end of the loop it is in.
            const double local = std::max(0.0, record.elapsed - record.options.delay);
            // With a duration of 2 and a local time of 5, loops becomes 3, so the end lies at 6
            // after the delay.
            record.options.loops = record.duration > 0 ? static_cast<int>(std::floor(local / record.duration)) + 1 : 1;
        }
        // Going through Goto means that a tween that has not run yet still takes its start values
        // first, and that a sequence moves its legs too.
        Goto(record, record.Span());
        if (record.alive) Finish(record);
    }
};

// Motions of nodes. Each holds a handle, so a leg whose node is gone changes nothing.

namespace {

class MoveMotion final : public TweenMotion {
public:
    MoveMotion(Node& node, const glm::vec3& to, bool world) : _node(node), _to(to), _world(world) {}
    void Begin() override {
        if (auto* node = _node.Get()) _from = _world ? node->WorldPosition() : node->LocalPosition();
    }
    void Apply(double eased, int loop) override {
        auto* node = _node.Get();
        if (!node) return;
        // The factor can pass 1, by an overshooting ease or by loops: from 0 to 10 in loop 2, an
        // eased value of 0.5 gives 25.
        const glm::vec3 position = _from + (_to - _from) * static_cast<float>(eased + loop);
        if (_world) {
            node->SetWorldPosition(position);
        } else {
            node->SetLocalPosition(position);
        }
    }

private:
    Handle<Node> _node;
    glm::vec3 _from{0};
    glm::vec3 _to;
    bool _world;
};

class JumpMotion final : public TweenMotion {
public:
    JumpMotion(Node& node, const glm::vec3& to, float height, int jumps)
        : _node(node), _to(to), _height(height), _jumps(std::max(jumps, 1)) {}
    void Begin() override {
        if (auto* node = _node.Get()) _from = node->WorldPosition();
    }
    void Apply(double eased, int loop) override {
        auto* node = _node.Get();
        if (!node) return;
        glm::vec3 position = _from + (_to - _from) * static_cast<float>(eased + loop);
        // With 2 jumps, an eased value of 0.25 gives a hop of 0.5 and so the full height; at 1 the
        // floor brings the hop back to 0, and the node lands on its target.
        const double hop = eased * _jumps - std::floor(eased * _jumps);  // 0 at the start and end of each arc
        position.y += _height * static_cast<float>(4 * hop * (1 - hop));
        node->SetWorldPosition(position);
    }

private:
    Handle<Node> _node;
    glm::vec3 _from{0};
    glm::vec3 _to;
    float _height;
    int _jumps;
};

class ScaleMotion final : public TweenMotion {
public:
    ScaleMotion(Node& node, const glm::vec3& to) : _node(node), _to(to) {}
    void Begin() override {
        if (auto* node = _node.Get()) _from = node->LocalScale();
    }
    void Apply(double eased, int loop) override {
        if (auto* node = _node.Get()) node->SetLocalScale(_from + (_to - _from) * static_cast<float>(eased + loop));
    }

private:
    Handle<Node> _node;
    glm::vec3 _from{1};
    glm::vec3 _to;
};

class RotateMotion final : public TweenMotion {
public:
    RotateMotion(Node& node, const glm::quat& to) : _node(node), _to(to) {}
    void Begin() override {
        if (auto* node = _node.Get()) _from = node->LocalRotation();
    }
    // The target is a fixed orientation, so loops have nothing to add up, and an incremental tween
    // repeats the same turn.
    void Apply(double eased, int /*loop*/) override {
        if (auto* node = _node.Get()) node->SetLocalRotation(glm::slerp(_from, _to, static_cast<float>(eased)));
    }

private:
    Handle<Node> _node;
    glm::quat _from{1, 0, 0, 0};
    glm::quat _to;
};

// A turn by an angle rather than to an orientation, so that a whole circle spins the node round.
class SpinMotion final : public TweenMotion {
public:
    SpinMotion(Node& node, const glm::vec3& axis, float radians)
        : _node(node), _axis(glm::normalize(axis)), _radians(radians) {}
    void Begin() override {
        if (auto* node = _node.Get()) _from = node->LocalRotation();
    }
    void Apply(double eased, int loop) override {
        auto* node = _node.Get();
        if (!node) return;
        // Multiplied on the right, so the axis is taken in the node's own frame as it stood at the
        // start.
        node->SetLocalRotation(_from * glm::angleAxis(_radians * static_cast<float>(eased + loop), _axis));
    }

private:
    Handle<Node> _node;
    glm::quat _from{1, 0, 0, 0};
    glm::vec3 _axis;
    float _radians;
};

}  // namespace

// The token

Tween::Tween(std::weak_ptr<TweenState> state, std::uint32_t index, std::uint32_t generation)
    : _state(std::move(state)), _index(index), _generation(generation) {}

// The source must be left empty, or its destructor would end the record that this token now names.
Tween::Tween(Tween&& other) noexcept
    : _state(std::exchange(other._state, {})), _index(other._index), _generation(other._generation) {}

Tween& Tween::operator=(Tween&& other) noexcept {
    if (this != &other) {
        if (Record* record = Get()) record->alive = false;
        _state = std::exchange(other._state, {});
        _index = other._index;
        _generation = other._generation;
    }
    return *this;
}

Tween::~Tween() {
    // Runs neither onKill nor onComplete; the record goes back to the pool in the Compact that
    // follows an advance.
    if (Record* record = Get()) record->alive = false;
}

// Gives null when the runner is gone, the slot has been reused or the tween is over. The token's
// other methods look their record up here, so on a finished tween they change nothing.
Record* Tween::Get() const {
    auto state = _state.lock();
    if (!state || _index >= state->records.size()) return nullptr;
    Record* record = state->records[_index].get();
    return record->generation == _generation && record->alive ? record : nullptr;
}

Tween Tween::Make(std::unique_ptr<TweenMotion> motion, double seconds, TweenOptions options, Node* target) {
    return Tweens::Running().Add(std::move(motion), seconds, std::move(options), target);
}

Tween Tween::Move(Node& node, const glm::vec3& to, double seconds, TweenOptions options) {
    return Make(std::make_unique<MoveMotion>(node, to, false), seconds, std::move(options), &node);
}
Tween Tween::MoveWorld(Node& node, const glm::vec3& to, double seconds, TweenOptions options) {
    return Make(std::make_unique<MoveMotion>(node, to, true), seconds, std::move(options), &node);
}
Tween Tween::Jump(Node& node, const glm::vec3& to, float height, int jumps, double seconds, TweenOptions options) {
    return Make(std::make_unique<JumpMotion>(node, to, height, jumps), seconds, std::move(options), &node);
}
Tween Tween::Scale(Node& node, const glm::vec3& to, double seconds, TweenOptions options) {
    return Make(std::make_unique<ScaleMotion>(node, to), seconds, std::move(options), &node);
}
Tween Tween::Rotate(Node& node, const glm::quat& to, double seconds, TweenOptions options) {
    return Make(std::make_unique<RotateMotion>(node, to), seconds, std::move(options), &node);
}
Tween Tween::Spin(Node& node, const glm::vec3& axis, float radians, double seconds, TweenOptions options) {
    return Make(std::make_unique<SpinMotion>(node, axis, radians), seconds, std::move(options), &node);
}
void Tween::KillAllOn(const Node& node) {
    Tweens::Running().KillAllOn(node);
}
Tween Tween::Delay(double seconds, TweenOptions options) {
    return Make(nullptr, seconds, std::move(options));
}

Tween Tween::Sequence(TweenOptions options) {
    options.ease = Ease::Linear;
    Tween sequence = Make(nullptr, 0, std::move(options));
    // A sequence starts with no duration and grows with its legs. They must be added before an
    // advance gets past its delay: that marks it started, and with no duration it ends right
    // there.
    if (Record* record = sequence.Get()) record->isSequence = true;
    return sequence;
}

// The leg is taken by value, so a refused one is destroyed with the call and its tween ends.
Tween& Tween::AddLeg(double at, Tween leg, std::function<void()> callback) {
    Record* sequence = Get();
    // A started sequence keeps its legs as they are: a callback of its own may be running among them.
    if (!sequence || !sequence->isSequence || sequence->started) {
        Log::Error("Tween: legs can only be added to a sequence that has not started");
        return *this;
    }
    at = std::max(at, 0.0);
    if (callback) {
        sequence->legs.push_back(Leg{at, NoRecord, std::move(callback)});
        // The sequence must last until the callback's time, or its position would not reach it.
        sequence->duration = std::max(sequence->duration, at);
        return *this;
    }
    Record* child = leg.Get();
    if (!child || child->started || leg._state.lock() != _state.lock()) {
        Log::Error("Tween: a sequence leg must be a tween that has not started");
        return *this;
    }
    // An endless leg would give the sequence an infinite duration.
    if (child->options.loops < 0) {
        Log::Warning("Tween: a leg that loops for ever plays once in a sequence");
        child->options.loops = 1;
    }
    // From here the parent sets the child's elapsed time directly; the child's own pause, time
    // scale and choice of clock play no part.
    child->inSequence = true;
    sequence->lastLeg = static_cast<std::uint32_t>(sequence->legs.size());
    sequence->legs.push_back(Leg{at, leg._index, {}});
    // A leg at 1 with a delay of 0.5 and a duration of 2 stretches the sequence to 3.5.
    sequence->duration = std::max(sequence->duration, at + child->Span());
    leg._state.reset();  // the sequence owns it now
    return *this;
}

Tween& Tween::Append(Tween leg) {
    const Record* sequence = Get();
    return AddLeg(sequence ? sequence->duration : 0, std::move(leg), {});
}
Tween& Tween::Join(Tween leg) {
    const Record* sequence = Get();
    // Callbacks do not change lastLeg, so a Join after AppendCallback still starts together with
    // the last tween. Without an earlier tween it starts at 0.
    const double at = sequence && sequence->lastLeg != NoRecord ? sequence->legs[sequence->lastLeg].at : 0;
    return AddLeg(at, std::move(leg), {});
}
Tween& Tween::Insert(double at, Tween leg) {
    return AddLeg(at, std::move(leg), {});
}
Tween& Tween::AppendInterval(double seconds) {
    if (Record* sequence = Get()) sequence->duration += std::max(seconds, 0.0);
    return *this;
}
Tween& Tween::AppendCallback(std::function<void()> callback) {
    const Record* sequence = Get();
    return AddLeg(sequence ? sequence->duration : 0, {}, std::move(callback));
}
Tween& Tween::InsertCallback(double at, std::function<void()> callback) {
    return AddLeg(at, {}, std::move(callback));
}

void Tween::Pause() {
    if (Record* record = Get()) record->paused = true;
}
void Tween::Play() {
    if (Record* record = Get()) record->paused = false;
}
void Tween::Kill(bool complete) {
    if (complete) {
        Complete();
        return;
    }
    if (Record* record = Get()) {
        // Cleared before onKill runs, so the callback finds the tween inactive and a second Kill
        // does nothing.
        record->alive = false;
        if (record->options.onKill) RunGuarded(record->options.onKill);
    }
}
void Tween::Complete() {
    if (Record* record = Get()) _state.lock()->Complete(*record);
}
TweenMotion* Tween::OwnMotion() const {
    Record* record = Get();
    return record && !record->inSequence ? record->motion.get() : nullptr;
}
// Leaves started set, so the tween plays again from the start values it first took, after its
// delay. Nothing moves before the next advance.
void Tween::Rewind() {
    if (Record* record = Get()) {
        record->elapsed = 0;
        record->ended = false;
    }
}
bool Tween::IsActive() const {
    return Get() != nullptr;
}
bool Tween::IsPlaying() const {
    const Record* record = Get();
    return record && !record->paused;
}
void Tween::SetTimeScale(double scale) {
    if (Record* record = Get()) record->options.timeScale = std::max(scale, 0.0);
}
void Tween::Retime(double seconds) {
    Record* record = Get();
    if (!record || record->options.loops < 0) return;
    if (seconds <= 0) {
        Complete();
        return;
    }
    // Fits what is left, remaining delay included, into the given time: a span of 3 with 1 elapsed
    // and 4 seconds to go gives a scale of 0.5.
    record->options.timeScale = std::max(0.0, record->Span() - record->elapsed) / seconds;
}
double Tween::Duration(bool includeLoops) const {
    const Record* record = Get();
    if (!record) return 0;
    return includeLoops ? record->Span() - record->options.delay : record->duration;
}
double Tween::Elapsed() const {
    const Record* record = Get();
    return record ? std::max(0.0, record->elapsed - record->options.delay) : 0;
}
double Tween::Progress() const {
    const double total = Duration();
    if (total == Infinite) return 0;
    // Nothing to play counts as done, which also covers a token whose tween is over.
    return total > 0 ? std::clamp(Elapsed() / total, 0.0, 1.0) : 1;
}

// The runner

Tweens::Tweens() : _state(std::make_shared<TweenState>()) {}
Tweens::~Tweens() = default;

Tweens& Tweens::Running() {
    return Engine::Current().GetTweens();
}

Tween Tweens::Add(std::unique_ptr<TweenMotion> motion, double seconds, TweenOptions options, Node* target) {
    const std::uint32_t index = _state->Allocate();
    Record& record = *_state->records[index];
    record.alive = true;
    record.motion = std::move(motion);
    record.duration = std::max(seconds, 0.0);
    record.options = std::move(options);
    record.options.delay = std::max(record.options.delay, 0.0);
    record.options.timeScale = std::max(record.options.timeScale, 0.0);
    // A target passed in wins over the link in the options.
    record.link = target ? Handle<Node>(target) : record.options.link;
    record.linked = static_cast<bool>(record.link);
    _state->active.push_back(index);
    return Tween(_state, index, record.generation);
}

void Tweens::KillAllOn(const Node& node) {
    const std::size_t count = _state->active.size();  // onKill may make new tweens: those live on
    for (std::size_t i = 0; i < count; ++i) {
        Record& record = *_state->records[_state->active[i]];
        // A leg is left to its sequence, which ends here only when it is itself linked to the
        // node.
        if (!record.alive || record.inSequence || record.link.Get() != &node) continue;
        record.alive = false;
        if (record.options.onKill) RunGuarded(record.options.onKill);
    }
}

void Tweens::Advance(double scaledSeconds, double unscaledSeconds) {
    _state->Advance(scaledSeconds, unscaledSeconds);
}

std::size_t Tweens::Count() const {
    // Dead records and legs can stay in the list until the next Compact, so its plain size could
    // be too high.
    return static_cast<std::size_t>(std::count_if(_state->active.begin(), _state->active.end(), [&](auto index) {
        const Record& record = *_state->records[index];
        return record.alive && !record.inSequence;
    }));
}

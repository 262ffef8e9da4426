#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/scene/handle.h"
#include "engine/tween/ease.h"

class Node;

enum class LoopType {
    Restart,      // every loop runs from the start again
    Yoyo,         // every other loop runs backwards
    Incremental,  // every loop goes on from where the last one ended, by the same change
};

struct TweenOptions {
    /// Not used by sequences: their time runs evenly and each leg has its own ease.
    Ease ease = Ease::OutQuad;
    double delay = 0;  // seconds before the start values are taken and the change begins
    int loops = 1;     // -1 for ever
    LoopType loopType = LoopType::Restart;
    /// Follows unscaled time, as the interface does while the game is paused or sped up.
    bool unscaled = false;
    double timeScale = 1;
    /// Runs when the tween reaches its end, on its own or through `Complete`.
    std::function<void()> onComplete;
    /// Runs when `Kill` stops the tween before its end. Dropping the token runs nothing.
    std::function<void()> onKill;
    /// A node whose end ends the tween silently (node tweens are always linked to their node).
    Handle<Node> link;
};

/// What a tween changes, given the eased fraction of one loop and, for incremental loops, how many loops
/// came before. `Begin` takes the start values when the tween starts, after its delay.
class TweenMotion {
public:
    virtual ~TweenMotion() = default;
    virtual void Begin() {}
    virtual void Apply(double eased, int loop) = 0;
};

template <class T>
class ValueMotion final : public TweenMotion {
public:
    ValueMotion(T from, T to, std::function<void(T)> set) : _from(from), _to(to), _set(std::move(set)) {}
    void Apply(double eased, int loop) override { _set(_from + (_to - _from) * static_cast<float>(eased + loop)); }
    void Retarget(T from, T to) {
        _from = from;
        _to = to;
    }

private:
    T _from;
    T _to;
    std::function<void(T)> _set;
};

struct TweenState;

/// A running tween or sequence of the engine's tweens, advanced in the tween phase of every step.
/// The token owns it: dropping the token kills it without calling anything, and a tween whose node is
/// destroyed or returned to its pool dies silently. Start values are taken when a tween starts.
class [[nodiscard]] Tween {
public:
    Tween() = default;
    Tween(Tween&& other) noexcept;
    Tween& operator=(Tween&& other) noexcept;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween();

    // Kinds. Positions, scales and rotations are the node's local ones unless "World".

    static Tween Move(Node& node, const glm::vec3& to, double seconds, TweenOptions options = {});
    static Tween MoveWorld(Node& node, const glm::vec3& to, double seconds, TweenOptions options = {});
    /// Hops to a world position in `jumps` arcs of `height`, as a box thrown onto a stack.
    static Tween Jump(Node& node, const glm::vec3& to, float height, int jumps, double seconds,
                      TweenOptions options = {});
    static Tween Scale(Node& node, const glm::vec3& to, double seconds, TweenOptions options = {});
    /// Turns the shortest way to an orientation.
    static Tween Rotate(Node& node, const glm::quat& to, double seconds, TweenOptions options = {});
    /// Turns by an angle in radians about a local axis; a whole circle spins the node round once.
    static Tween Spin(Node& node, const glm::vec3& axis, float radians, double seconds, TweenOptions options = {});
    /// A value through a setter: a fade, a colour, a fill amount. T is float or a glm vector.
    template <class T>
    static Tween Value(T from, T to, double seconds, std::type_identity_t<std::function<void(T)>> set,
                       TweenOptions options = {}) {
        std::unique_ptr<TweenMotion> motion = std::make_unique<ValueMotion<T>>(from, to, std::move(set));
        return Make(std::move(motion), seconds, std::move(options));
    }
    /// Only time: a wait whose end is its `onComplete`.
    static Tween Delay(double seconds, TweenOptions options = {});
    /// An empty sequence to build with the calls below before it starts, at the next advance. Its legs follow
    /// its clock, pause and time scale.
    static Tween Sequence(TweenOptions options = {});
    /// Kills every tween linked to the node, as `Kill` does, whoever holds its token.
    static void KillAllOn(const Node& node);

    // Sequence building. A leg's time counts from the sequence's start; the one given is taken over.

    /// After everything so far.
    Tween& Append(Tween leg);
    /// With the leg appended or inserted last.
    Tween& Join(Tween leg);
    Tween& Insert(double at, Tween leg);
    Tween& AppendInterval(double seconds);
    Tween& AppendCallback(std::function<void()> callback);
    Tween& InsertCallback(double at, std::function<void()> callback);

    // Control. Each does nothing once the tween has ended.

    void Pause();
    void Play();
    /// Stops the tween where it is and runs `onKill`; with `complete`, jumps to the end instead.
    void Kill(bool complete = false);
    /// Jumps to the end (of the current loop, when looping for ever) and runs `onComplete`.
    void Complete();
    bool IsActive() const;
    bool IsPlaying() const;
    void SetTimeScale(double scale);
    /// Sets the time scale so that the rest of the tween takes `seconds`, as when a line changes speed.
    void Retime(double seconds);
    /// Seconds of one loop, or of all loops (infinite when looping for ever), delay excluded.
    double Duration(bool includeLoops = true) const;
    /// Seconds played since the delay ended.
    double Elapsed() const;
    /// The fraction of all loops played, in [0, 1]; 0 when looping for ever.
    double Progress() const;
    /// Starts a running value tween over, from `from` to `to` with its own time, ease and setter, as a new
    /// one would, without making one: a value that is chased every step then costs nothing. False when the
    /// tween has ended, is a leg of a sequence or is no value tween of T.
    template <class T>
    bool Restart(T from, T to) {
        auto* motion = dynamic_cast<ValueMotion<T>*>(OwnMotion());
        if (!motion) return false;
        motion->Retarget(from, to);
        Rewind();
        return true;
    }

private:
    friend class Tweens;
    Tween(std::weak_ptr<TweenState> state, std::uint32_t index, std::uint32_t generation);
    static Tween Make(std::unique_ptr<TweenMotion> motion, double seconds, TweenOptions options,
                      Node* target = nullptr);
    struct Record* Get() const;
    /// The motion of a running tween that is no leg of a sequence; null otherwise.
    TweenMotion* OwnMotion() const;
    /// Back to the start of the delay, its motion to be applied from there.
    void Rewind();
    Tween& AddLeg(double at, Tween leg, std::function<void()> callback);

    std::weak_ptr<TweenState> _state;
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

/// The engine's running tweens. Advancing allocates nothing; records are pooled.
class Tweens {
public:
    Tweens();
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    /// The running engine's.
    static Tweens& Running();

    Tween Add(std::unique_ptr<TweenMotion> motion, double seconds, TweenOptions options, Node* target);
    void KillAllOn(const Node& node);
    /// Moves every playing tween by its clock; tweens made meanwhile start at the next advance.
    void Advance(double scaledSeconds, double unscaledSeconds);
    /// Live tweens and sequences, not counting sequence legs.
    std::size_t Count() const;

private:
    std::shared_ptr<TweenState> _state;
};

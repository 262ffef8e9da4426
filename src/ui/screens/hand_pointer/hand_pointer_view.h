#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/tween/tween.h"

class Canvas;
class HandPointersFactory;
class ImageWidget;
class Node;
class Theme;
class Widget;
struct Sprite;

/// Where a hand goes: a point of the screen in reference units, or one a listener gives anew every frame
/// (a button that moves, a factory object under a moving camera); its draw order; and its parent.
struct HandPointerViewInfo {
    std::function<glm::vec2(glm::vec2)> PositionListener;  // none: the hand stays at `Position`
    glm::vec2 Position{0};
    int CanvasOrder = 0;     // 0 keeps the order the hand's canvas has
    Node* Parent = nullptr;  // none: the hands' overlay
};

/// The animated hand of tutorials, task hints and passive pointers: it taps at its point every second, with
/// a ring on each tap. It comes from `HandPointersFactory` as a handle, which empties when the hand goes back
/// to the pool, so a holder that disposes of it late touches nobody else's hand.
class HandPointerView final : public Component {
public:
    static constexpr double FrameSeconds = 0.5;
    static constexpr double MoveSeconds = 0.2;

    struct Widgets {
        Canvas& canvas;
        Widget& hand;
        ImageWidget& handImage;
        ImageWidget& clickParticle;
        std::vector<const Sprite*> handSprites;
    };
    explicit HandPointerView(Widgets widgets) : _widgets(std::move(widgets)) {}

    void ConfigureView(const HandPointerViewInfo& info);
    /// Stops the hand and gives it back to its factory; a second call does nothing.
    void Dispose();
    int SpriteIndex() const { return _spriteIndex; }
    bool IsInPool() const { return _factory == nullptr; }
    /// The point the fingertip shows, in pixels of the screen from its bottom left, as last laid out.
    glm::vec2 Fingertip() const;

    void LateUpdate(double seconds) override;

private:
    friend class HandPointersFactory;
    void ShowSprite(int index);
    void Stop();

    Widgets _widgets;
    HandPointersFactory* _factory = nullptr;  // set while the hand is out of the pool
    Node* _overlayParent = nullptr;
    std::function<glm::vec2(glm::vec2)> _positionListener;
    glm::vec2 _position{0};
    int _spriteIndex = 0;
    int _defaultOrder = 0;
    Tween _animationSequence;
    Tween _animatedReposition;
    Tween _particle;
};

/// Five hands made once under the overlay, handed out and taken back.
class HandPointersFactory {
public:
    static constexpr int InitialSize = 5;

    HandPointersFactory(Node& overlay, const Theme& theme, std::vector<const Sprite*> handSprites, const Sprite& ring);

    Handle<HandPointerView> Create(const HandPointerViewInfo& info);

private:
    friend class HandPointerView;
    HandPointerView& Make();
    void Release(HandPointerView& hand);

    Node& _overlay;
    const Theme& _theme;
    std::vector<const Sprite*> _handSprites;
    const Sprite& _ring;
    std::vector<Handle<HandPointerView>> _spare;
};

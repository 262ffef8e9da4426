/*
 * Animates a tapping hand and keeps a pool of such hands. Create takes a spare hand, or builds one
 * when none is left, marks it as out of the pool and configures it; Dispose stops it and hands it
 * back through Release. While it is out, a looping sequence steps through the sprites, and its
 * place comes either from a short glide or from a listener asked in LateUpdate.
 */
#include "ui/screens/hand_pointer/hand_pointer_view.h"

#include <fmt/core.h>

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image_widget.h"
#include "ui/framework/theme/theme.h"

namespace {
constexpr glm::vec2 FingertipPivot{0.3f, 0.9f};  // of the hand's picture
constexpr float HandSize = 200;
constexpr float RingSize = 150;
constexpr double RingSeconds = 0.4;
}  // namespace

// Index must be below the number of sprites, unless there are none. Index 1 is the tap: the ring
// grows from 0.4 to 1.2 of its size while fading out, so halfway it stands at 0.8 with alpha 127.
void HandPointerView::ShowSprite(int index) {
    _spriteIndex = index;
    if (!_widgets.handSprites.empty())
        _widgets.handImage.sprite = _widgets.handSprites[static_cast<std::size_t>(index)];
    if (index != 1) return;
    ImageWidget& ring = _widgets.clickParticle;
    _particle = Tween::Value<float>(0, 1, RingSeconds, [&ring](float t) {
        ring.GetNode().SetLocalScale(glm::vec3(0.4f + 0.8f * t));
        ring.color.a = static_cast<std::uint8_t>(255 * (1 - t));
    });
}

void HandPointerView::Stop() {
    _positionListener = nullptr;
    _animationSequence = Tween();
    _animatedReposition = Tween();
}

void HandPointerView::ConfigureView(const HandPointerViewInfo& info) {
    // The old glide has to end first, or it would go on writing the hand's position against the
    // new target.
    Stop();
    _widgets.canvas.sortOrder = info.CanvasOrder != 0 ? info.CanvasOrder : _defaultOrder;
    GetNode().SetParent(info.Parent ? *info.Parent : *_overlayParent, false);
    GetNode().SetLocalScale(glm::vec3(1));
    Widget& hand = _widgets.hand;
    _position = info.Position;
    if (info.PositionListener) {
        _positionListener = info.PositionListener;
        // Placed at once, so the hand does not wait for the next LateUpdate.
        hand.position = _positionListener(_position);
    } else {
        _animatedReposition =
            Tween::Value<glm::vec2>(hand.position, info.Position, MoveSeconds,
                                    [&hand](glm::vec2 p) { hand.position = p; }, {.ease = Ease::Linear});
    }
    ShowSprite(0);
    // At least 1, which keeps the modulo below valid without sprites; two sprites give 0, 1, 0, 1,
    // a tap each second.
    const int frames = std::max<int>(1, static_cast<int>(_widgets.handSprites.size()));
    _animationSequence = Tween::Sequence({.loops = -1});
    _animationSequence.AppendInterval(FrameSeconds).AppendCallback([this, frames] {
        ShowSprite((_spriteIndex + 1) % frames);
    });
}

glm::vec2 HandPointerView::Fingertip() const {
    const Rect& shown = _widgets.hand.ScreenRect();
    // A hand shown from (100, 100) to (300, 300) has its fingertip at (160, 280).
    return shown.min + (shown.max - shown.min) * FingertipPivot;
}

void HandPointerView::LateUpdate(double) {
    // The listener gets the configured position each time, not its own last result.
    if (_positionListener) _widgets.hand.position = _positionListener(_position);
}

void HandPointerView::Dispose() {
    Stop();
    _particle = Tween();
    if (!_factory) return;
    HandPointersFactory* factory = _factory;
    // Cleared before the release, so a second call returns above and the hand cannot enter the
    // pool twice.
    _factory = nullptr;
    factory->Release(*this);
}

HandPointersFactory::HandPointersFactory(Node& overlay, const Theme& theme, std::vector<const Sprite*> handSprites,
                                         const Sprite& ring)
    : _overlay(overlay), _theme(theme), _handSprites(std::move(handSprites)), _ring(ring) {
    for (int i = 0; i < InitialSize; ++i) Release(Make());
}

HandPointerView& HandPointersFactory::Make() {
    Node& node = _overlay.AddChild(fmt::format("HandPointer{}", _spare.size() + 1));
    auto& canvas = node.Add<Canvas>();
    canvas.Fill();
    canvas.sortOrder = 2000;  // above every screen and the tutorial's dim layer
    auto& hand = node.AddChild("hand").Add<Widget>();
    hand.Anchor({0, 0}, FingertipPivot);  // the fingertip is the hand's point
    hand.size = {HandSize, HandSize};
    auto& ring = _theme.Icon(hand.GetNode(), "clickParticle", _ring, RingSize);
    ring.ignoreLayout = true;
    ring.Anchor(FingertipPivot, {0.5f, 0.5f});
    ring.color.a = 0;
    auto& image = hand.GetNode().AddChild("handImage").Add<ImageWidget>();
    image.Fill();
    auto& view = node.Add<HandPointerView>(HandPointerView::Widgets{canvas, hand, image, ring, _handSprites});
    view._overlayParent = &_overlay;
    view._defaultOrder = canvas.sortOrder;
    return view;
}

Handle<HandPointerView> HandPointersFactory::Create(const HandPointerViewInfo& info) {
    HandPointerView* hand = nullptr;
    // A spare handle may have emptied because its hand is gone; such entries are dropped until a
    // live one turns up.
    while (!_spare.empty() && !hand) {
        hand = _spare.back().Get();
        _spare.pop_back();
    }
    if (!hand) hand = &Make();
    hand->GetNode().SetActive(true);
    hand->_factory = this;
    hand->ConfigureView(info);
    return Handle<HandPointerView>(*hand);
}

void HandPointersFactory::Release(HandPointerView& hand) {
    hand.StartNewGeneration();  // the last holder's handle empties
    // Back under the overlay, so a pooled hand no longer hangs on the parent its last user chose.
    hand.GetNode().SetParent(_overlay, false);
    hand.GetNode().SetActive(false);
    // Taken after the new generation starts, so the pool's own handle is not emptied with the old
    // ones.
    _spare.emplace_back(hand);
}

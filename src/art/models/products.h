#pragma once

#include "art/models/model.h"
#include "core/named_enum.h"

/// The jet engine of the Engine Shop, built up along the line: each station adds the next part, and every part
/// is a node of its own so that the product can show them one at a time or all so far.
NAMED_ENUM(EngineProductPart, int, Shaft = 0, Fan = 1, Core = 2, Cowling = 3);

/// The Airframe Plant's product, a fuselage section with its wing and tail fitted one station at a time: the
/// bare frames, the skin over them, the wing, then the tail.
NAMED_ENUM(AirframeProductPart, int, Frames = 0, Skin = 1, Wing = 2, Tail = 3);
/// The Final Assembly's product, a whole airliner put together on its cradle.
NAMED_ENUM(AirlinerProductPart, int, Fuselage = 0, Wings = 1, Tail = 2, Engines = 3);

namespace Products {

/// Lies along z on a small cradle, about 1.4 long and 1 high.
Model JetEngine();
/// Lies along z on a jig, about 1.5 long and 1.1 high.
Model AirframeSection();
/// A small airliner along z on a cradle, about 1.6 long with a 1.5 wingspan.
Model Airliner();
/// One cardboard box of cargo, 0.5 across: what loaders and trucks stack.
Model CargoBox();
/// A pallet stacked with boxes, shown at a conveyor's end while it holds stock.
Model StoragePile();

}  // namespace Products

#pragma once

#include "art/models/model.h"
#include "core/named_enum.h"

/// The jet engine of the Engine Shop, built up along the line: each station adds the next part, and every part
/// is a node of its own so that the product can show them one at a time or all so far.
NAMED_ENUM(EngineProductPart, int, Shaft = 0, Fan = 1, Core = 2, Cowling = 3);

namespace Products {

/// Lies along z on a small cradle, about 1.4 long and 1 high.
Model JetEngine();
/// One cardboard box of cargo, 0.5 across: what loaders and trucks stack.
Model CargoBox();
/// A pallet stacked with boxes, shown at a conveyor's end while it holds stock.
Model StoragePile();

}  // namespace Products

#pragma once

#include "core/catalogues/catalogue.h"

struct TextMaterial;  // a look of text (face colour, outline) that the screens' theme defines and owns

enum class TextMaterialType : int;  // declared with the screens' theme

/// The text looks that views look up by kind; one entry per kind (see `Catalogue`).
struct MaterialsAssets {
    Catalogue<TextMaterialType, const TextMaterial*> textMaterials;

    const TextMaterial* GetTextMaterial(TextMaterialType type) const { return textMaterials.Get(type); }
};

#pragma once

#include "engine/ui/widget.h"

/// A root of widgets with a draw order: canvases draw in increasing `sortOrder`, and in the order they
/// were enabled when equal; touches reach the topmost first. A canvas at the top of its tree covers the
/// screen; one inside another widget's tree is laid out there but drawn and touched in its own order, as a
/// flying icon above every screen.
class Canvas : public Widget {
public:
    int sortOrder = 0;

    /// Inside another widget's tree.
    bool IsNested() const;
    /// Orders of the canvases, for sorting: by sort order, then by when they were enabled.
    std::uint64_t EnableOrder() const { return _enableOrder; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class UserInterface;
    std::uint64_t _enableOrder = 0;
};

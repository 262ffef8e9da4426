#pragma once

// What the screen tests check on every built screen; `Shots` saves it as a picture to look at.

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/text_widget.h"
#include "shots.h"

/// Every text of a subtree fits its box, and none shows a key that has no text.
inline void ExpectTextsFit(Node& root) {
    std::vector<TextWidget*> texts;
    root.GetAllInChildren(texts);
    for (const TextWidget* text : texts) {
        if (!text->GetNode().IsActive()) continue;
        EXPECT_TRUE(text->GetLayout().fits)
            << text->GetNode().Path() << " '" << text->Text() << "' " << text->GetRect().Size().x << "x"
            << text->GetRect().Size().y << " at " << text->GetLayout().fontSize << ": " << text->GetLayout().size.x;
        EXPECT_EQ(text->Text().find("Not found key"), std::string::npos) << text->GetNode().Path();
        EXPECT_GE(text->GetLayout().fontSize, 26) << text->GetNode().Path();
    }
}

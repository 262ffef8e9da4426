#pragma once

#include "studio.h"

struct SpritesAssets;
class InterfaceArt;

/// The four stages of each object that upgrades, one sheet per kind, at one scale so sizes compare.
bool DrawStageSheets(const SheetTools& tools);
/// Every picture of `assets/sprites`, and every key of every catalogue with the picture it shows; false, and
/// the problems printed, when a key has no picture or shares one.
bool DrawSpriteSheets(const SheetTools& tools, const std::filesystem::path& sprites, const SpritesAssets& catalogue);
/// Strips of frames from the running game: a product built, a forklift loading, a truck leaving and
/// reversing in, a crane working, a jet taking off, a visitor arriving, a purchase.
bool DrawFrameStrips(const SheetTools& tools);
/// Each location new, half built and maxed, from the running game at the opening zoom, the pan's four
/// corners, closest and farthest.
bool DrawLocationSheets(const SheetTools& tools);

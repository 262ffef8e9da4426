/*
 * Defines the interface's colours as compile-time RGBA constants, written as 0xRRGGBB literals.
 */
#pragma once

#include <glm/glm.hpp>

#include <cstdint>

/// The interface's colours, each a face and the darker lip under it.
namespace Palette {
// Each cast keeps the low eight bits of the shifted value: 0x24365E gives 0x24, then 0x2436 cut to
// 0x36, then 0x5E. Bits above the lowest 24 are dropped, so opacity has to come through `alpha`.
constexpr glm::u8vec4 Hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb),
            alpha};
}
inline constexpr glm::u8vec4 Navy = Hex(0x24365E);  // outlines and dark text
inline constexpr glm::u8vec4 White = Hex(0xFFFFFF);
inline constexpr glm::u8vec4 Header = Hex(0x3D7DD8);
inline constexpr glm::u8vec4 HeaderLip = Hex(0x2C68BE);
inline constexpr glm::u8vec4 Body = Hex(0xD7EEF8);
inline constexpr glm::u8vec4 Card = Hex(0xFFFFFF);
inline constexpr glm::u8vec4 Dollar = Hex(0x5FD046);
inline constexpr glm::u8vec4 DollarLip = Hex(0x2F9A35);
inline constexpr glm::u8vec4 Gold = Hex(0xFFC931);
inline constexpr glm::u8vec4 GoldLip = Hex(0xDB8A12);
inline constexpr glm::u8vec4 Ad = Hex(0xA86AF0);
inline constexpr glm::u8vec4 AdLip = Hex(0x7340C0);
inline constexpr glm::u8vec4 Navigation = Hex(0x4AA3F0);
inline constexpr glm::u8vec4 NavigationLip = Hex(0x2C68BE);
inline constexpr glm::u8vec4 Warning = Hex(0xF0604F);
inline constexpr glm::u8vec4 WarningLip = Hex(0xB93428);
inline constexpr glm::u8vec4 Inactive = Hex(0xB4C2D1);
inline constexpr glm::u8vec4 InactiveLip = Hex(0x8293A8);
// The same blue as Navy at 120 of 255, about 47% opaque, so what lies behind still shows through.
inline constexpr glm::u8vec4 Backdrop = Hex(0x24365E, 120);  // dims the world behind a popup
inline constexpr glm::u8vec4 HudPill = Hex(0x24365E, 200);
}  // namespace Palette

#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/catalogues/sprites_assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/ui/sprite.h"
#include "platform/gl/gl_renderer.h"
#include "ui/framework/theme/theme.h"

/// The interface's pictures, drawn once from the SVGs of `assets/sprites` at the picture's scale, so that
/// they are crisp on this screen; it owns every image for the whole run. Throws `AssetError` when one is
/// missing or malformed.
class InterfaceArt {
public:
    InterfaceArt(const std::filesystem::path& sprites, glm::ivec2 picture);
    /// Draws from its model, alone, each stage picture that `frame` shows and that is not drawn yet: a picture
    /// is made when first needed, before the frame is drawn. Until then it holds its kind's drawn picture.
    void DrawStagePicturesIn(const DrawList& frame, GlRenderer& renderer);
    /// Draws every stage picture that is not drawn yet (the sheets, the tests).
    void DrawStagePictures(GlRenderer& renderer);
    InterfaceArt(const InterfaceArt&) = delete;
    InterfaceArt& operator=(const InterfaceArt&) = delete;

    const ThemeIcons& Icons() const { return *_icons; }
    const Sprite& LoadingBackground() const { return _loadingBackground; }
    /// The sign over a visitor who waits at the door.
    const Sprite& VisitorWarning() const { return *_visitorWarning; }
    /// The tutorial's hand, up then pressing, and the ring it taps.
    const std::vector<const Sprite*>& Hands() const { return _hands; }
    const Sprite& Ring() const { return *_ring; }
    /// The passive pointers' arrow over the factory.
    const Sprite& Arrow() const { return *_arrow; }
    /// The theme's catalogue (buttons, icons) with the art's own keys added: visitors and their jobs, the
    /// boss's faces, the event results' faces, the effects' badges and the contracts' grades. Once.
    SpritesAssets Catalogue(const SpritesAssets& theme);
    /// A client's logo by its contract's icon key ("contract_AeroXcel"), drawn the first time it is asked
    /// for; none for a key without a logo.
    const Sprite* ClientLogo(const std::string& icon);

private:
    struct Picture {
        Image image;
        Sprite sprite;
    };
    /// Draws `file` (relative to the sprites' folder) at `size` in reference units.
    const Sprite& Load(const std::string& file, glm::vec2 size);

    std::filesystem::path _folder;
    float _pixelsPerUnit;
    std::vector<std::unique_ptr<Picture>> _pictures;  // stable: sprites point into them
    static constexpr std::size_t StagePictureKinds = 8;
    StagePictures _stages;
    void DrawStagePicture(std::size_t index, GlRenderer& renderer);
    std::array<Picture*, StagePictureKinds * StagePictures::Stages> _stagePictures{};  // kind by kind, as `_stages`
    std::array<bool, StagePictureKinds * StagePictures::Stages> _stageDrawn{};
    std::size_t _stagesToDraw = StagePictureKinds * StagePictures::Stages;
    std::unique_ptr<ThemeIcons> _icons;
    Sprite _loadingBackground;
    const Sprite* _visitorWarning = nullptr;
    std::map<std::string, const Sprite*> _clientLogos;
    std::vector<const Sprite*> _hands;
    const Sprite* _ring = nullptr;
    const Sprite* _arrow = nullptr;
};

/// A key of a catalogue that the game looks up, with the picture it shows: "Icon.CashGrow".
struct NamedPicture {
    std::string name;
    const Sprite* sprite = nullptr;  // none: the key has no picture
};
/// Every key that the game looks up in the catalogue, with its picture: icons, buttons, effects, visitors and
/// their jobs, the boss's faces and the visitors' emotions. `None` and `Empty` show nothing by design.
std::vector<NamedPicture> CataloguePictures(const SpritesAssets& sprites);
/// What the pictures lack: the keys without one, and the pictures (by their pixels) that several keys share.
std::vector<std::string> PictureProblems(const std::vector<NamedPicture>& pictures);

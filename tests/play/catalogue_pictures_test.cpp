#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/installers/interface_art.h"
#include "support/game.h"
#include "support/pictures.h"

namespace {

class CataloguePictures : public PictureTest {};

// Every key that the game looks up shows a picture of its own: none is missing, and no two keys show the same
// pixels. The stages are drawn from their models when a frame first shows them; until then the four stages of a
// kind share its picture.
TEST_F(CataloguePictures, EveryKeyTheGameLooksUpHasItsOwnPicture) {
    RequireRenderer();
    Game game;
    const auto& sprites = game.Project().Sprites();
    const auto shared = [&] {
        std::string all;
        for (const auto& problem : PictureProblems(::CataloguePictures(sprites))) all += problem + "\n";
        return all;
    };
    EXPECT_THAT(shared(), testing::HasSubstr("Icon.Conveyor0Icon, Icon.Conveyor1Icon, Icon.Conveyor2Icon"));

    DrawList frame;
    frame.AddQuad(sprites.GetIcon(IconType::Conveyor1Icon)->image, {}, {});
    game.Project().Art().DrawStagePicturesIn(frame, *renderer);
    EXPECT_THAT(shared(), testing::HasSubstr("Icon.Conveyor0Icon, Icon.Conveyor2Icon, Icon.Conveyor3Icon"));

    game.Project().Art().DrawStagePictures(*renderer);
    EXPECT_THAT(PictureProblems(::CataloguePictures(sprites)), testing::IsEmpty());
}

}  // namespace

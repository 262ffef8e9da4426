#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/installers/interface_art.h"
#include "support/game.h"
#include "support/pictures.h"

namespace {

class CataloguePictures : public PictureTest {};

// Every key that the game looks up shows a picture of its own: none is missing, and no two keys show the same
// pixels. Until the renderer draws the stages from their models, the four stages of a kind share its picture.
TEST_F(CataloguePictures, EveryKeyTheGameLooksUpHasItsOwnPicture) {
    RequireRenderer();
    Game game;
    const auto& sprites = game.Project().Sprites();
    EXPECT_THAT(PictureProblems(::CataloguePictures(sprites)),
                testing::Contains(testing::HasSubstr("Icon.Conveyor0Icon, Icon.Conveyor1Icon")));

    game.Project().Art().DrawStagePictures(*renderer);
    EXPECT_THAT(PictureProblems(::CataloguePictures(sprites)), testing::IsEmpty());
}

}  // namespace

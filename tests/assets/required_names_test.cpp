// Every sprite, sound, track and font that game code names has its baked asset: a missing one fails here, not in play.
#include "drive/harness.hpp"

#include "runtime/asset.hpp"

#include <gtest/gtest.h>

TEST(Assets, EveryNameTheCodeUsesHasItsAsset)
{
    drive::Harness h;
    for (rt::AssetKind kind : {rt::AssetKind::sprite, rt::AssetKind::sound, rt::AssetKind::music, rt::AssetKind::font})
        EXPECT_EQ(rt::missing_assets(kind), std::vector<std::string>{}) << "kind " << static_cast<int>(kind);
}

TEST(Assets, ANameWithNoAssetIsReported)
{
    drive::Harness h;
    static const rt::Sprite nothing{"spr_no_such_picture_in_the_game"};
    std::vector<std::string> missing = rt::missing_assets(rt::AssetKind::sprite);
    EXPECT_NE(std::find(missing.begin(), missing.end(), "spr_no_such_picture_in_the_game"), missing.end());
    EXPECT_FALSE(rt::Sprite::find("spr_no_such_picture_in_the_game"));
}

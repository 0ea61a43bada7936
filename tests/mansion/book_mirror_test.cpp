// The flying book that the bell opens into a ledge for a while, and the mirror that shows the hero's reflection.
#include "combat/terrain_classes.hpp"
#include "content/mansion/book_platform.hpp"
#include "content/mansion/mirror.hpp"
#include "plain_yard.hpp"

namespace {

class Props : public mansion::PlainYard {
public:
    void SetUp() override
    {
        PlainYard::SetUp();
        lay("room_mansion_props", 800);
    }
    book_platform0& book(double x, double y, double facing)
    {
        auto* b = rt::create<book_platform0>(x, y, rt::layer_or_create("Props", 70));
        b->xscale = facing;
        return *b;
    }
};

TEST_F(Props, ARungBookStandsOpenForItsTimeThenShuts)
{
    for (double facing : {1.0, -1.0}) {
        SCOPED_TRACE(facing);
        book_platform0& b = book(400, 320, facing);
        h.steps(61);
        EXPECT_EQ(b.image, 1) << "it flutters one image a minute";
        b.wake();
        int opened = 0;
        while (!b.my_platform.get() && opened < 20) h.steps(1), ++opened;
        ASSERT_TRUE(b.my_platform.get());
        EXPECT_EQ(opened, b.last_image() - book_platform0::first_open_image);
        const rt::Instance& ledge = *b.my_platform.get();
        EXPECT_TRUE(ledge.is<platform_unstable>());
        EXPECT_EQ(ledge.x, facing > 0 ? 400 : 384) << "the ledge lies under the open pages either way";
        EXPECT_EQ(ledge.y, 320);
        // A second ring changes nothing: the open time is not renewed.
        h.steps(100);
        b.wake();
        EXPECT_EQ(b.image, b.last_image());
        h.steps(115); // 215 steps open: the pages blink
        const double blink = b.image;
        h.steps(6);
        EXPECT_NE(b.image, blink);
        h.steps(240 - 221);
        EXPECT_FALSE(b.my_platform.get()) << "240 steps after it opened the ledge is gone at once";
        EXPECT_FALSE(b.active);
        h.steps(20);
        EXPECT_LE(b.image, book_platform0::first_open_image);
        b.destroy();
        h.steps(1);
    }
}

TEST_F(Props, ARingReachingAClosingBookOpensItAgain)
{
    book_platform0& b = book(400, 320, 1);
    b.wake();
    h.steps(250); // open, then shut
    ASSERT_FALSE(b.active);
    h.steps(2);
    b.wake();
    EXPECT_EQ(b.image, book_platform0::first_open_image);
    h.steps(20);
    EXPECT_TRUE(b.my_platform.get());
}

TEST_F(Props, TheMirrorShowsOnePictureForEvery2Px)
{
    auto* m = rt::create<mansion_mirror1>(400, ground, rt::layer_or_create("Props", 70));
    struct Case {
        double hero_x;
        int image;
    };
    // 12 with the hero before its middle; the division cuts toward zero; never the empty glass.
    for (const Case& k : {Case{400, 12}, Case{401, 12}, Case{403, 13}, Case{396, 10}, Case{397, 11}, Case{380, 2},
                          Case{420, 22}, Case{377, 1}}) {
        SCOPED_TRACE(k.hero_x);
        put(k.hero_x, ground - 16);
        h.steps(2);
        EXPECT_EQ(m->image, k.image);
    }
    put(100, ground - 16);
    h.steps(1);
    EXPECT_NE(m->image, 0) << "it clears two steps after the hero has gone";
    h.steps(2);
    EXPECT_EQ(m->image, 0);
}

} // namespace

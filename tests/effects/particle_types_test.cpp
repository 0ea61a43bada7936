// The particle types as the game builds them at start-up, and the five systems they go into.
#include "core/particle_systems.hpp"
#include "effects/particles/boss_types.hpp"
#include "effects/particles/builders.hpp"
#include "effects/particles/damage_types.hpp"
#include "effects/particles/elite_types.hpp"
#include "effects/particles/level_types.hpp"
#include "effects/particles/monster_types.hpp"
#include "effects/particles/particle_table.hpp"
#include "effects/particles/player_types.hpp"

#include "drive/harness.hpp"
#include "runtime/gfx/picture.hpp"
#include "runtime/layer.hpp"
#include "runtime/world.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// Has no particle layers of its own, so one found in such a room was put there by the code under
// test. The plan's size stays at its default.
rt::Room plain_room(const char* name)
{
    rt::RoomPlan plan;
    plan.name = name;
    plan.layers.push_back({rt::LayerData{.name = "Instances", .depth = 0}, {}});
    return rt::define_room(plan);
}

class Effects : public ::testing::Test {
protected:
    // A member rather than a pointer: it is built before SetUp runs and lasts until the fixture is
    // destroyed, so each test starts with a fresh harness.
    drive::Harness harness;
    void SetUp() override
    {
        // The room has to be entered first, because the particle systems are placed on layers and
        // a layer belongs to the current room.
        rt::world().goto_room(plain_room("room_effects_a"));
        effects_create_particles();
    }
};

// What the game's tables say of a sample of types, written out again by hand: a slip in a row shows here.
struct Expected {
    // Points at the handle, not at the type, so a row names the same variable that the game code
    // uses. A null child pointer further down means that the type has no such child.
    const rt::PartType* type;
    const char* sprite;
    bool animate, stretch, random;
    int life_min, life_max;
    double speed_min, speed_max, speed_incr, speed_wiggle;
    // Degrees, compared as stored and not wrapped at 360: 150 to 390 is an arc of 240 degrees that
    // passes through 0.
    double dir_min, dir_max, dir_wiggle;
    double gravity, gravity_dir;
    double step_count;
    const rt::PartType* step_type;
    double death_count;
    const rt::PartType* death_type;
};

TEST_F(Effects, SampleTypesHoldTheirValues)
{
    using namespace pt;
    // clang-format off
    // type, sprite, animate, stretch, random frame, life, speed (min, max, change, wiggle), direction (min, max,
    // wiggle), gravity (amount, direction), step children, death children
    const Expected cases[] = {
        {&blood1, "spr_dk_red_particle", 0, 0, 0, 20, 30, 2, 6, -0.1, 0, 0, 359, 0, 0.12, 270, 1, &blood_trail1, 0, {}},
        {&blood_trail4, "spr_blood_trail1", 1, 1, 0, 10, 10, 0, 0, 0, 0, 0, 0, 0, 0.02, 270, 0, {}, 0, {}},
        {&ash1, "spr_ash_particle", 0, 0, 1, 45, 48, 1, 4, -0.2, 0, 150, 390, 0, 0.05, 270, 0, {}, 0, {}},
        {&blood_gameover, "spr_dk_red_particle", 0, 0, 1, 200, 200, 1, 5, 0, 0, 270, 270, 0, 0, 270, 1, &blood_gameover_trail, 0, {}},
        {&elite_blood_start, "spr_fire2_particle", 1, 1, 0, 30, 45, 2, 3.5, -0.05, 0, 0, 359, 0, 0, 270, 1, &blood_trail3, 0, {}},
        {&elite_spike_big, "spr_red3_particle", 1, 1, 0, 45, 120, 0.5, 3, -0.025, 0, 80, 100, 30, 0, 270, 0, {}, 0, {}},
        {&hunter_explosion, "spr_yellow_particle", 0, 0, 0, 20, 332, 1, 5, -0.05, 0, 0, 359, 0, 0.1, 270, 1, &empower_trail, 0, {}},
        {&war_fire1, "spr_war_particle1", 1, 1, 1, 16, 20, 1, 2, -0.5, 0, 0, 359, 45, 0, 270, 0, {}, 2, &war_fire1_trail},
        {&special_up, "spr_white_particle", 0, 0, 0, 20, 24, 2, 3, -0.1, 0, 0, 359, 0, 0, 270, 1, &imp_se1, 0, {}},
        {&reptile_ult_end2, "spr_yellow_particle", 0, 0, 0, 45, 90, 0.2, 2, -0.05, 0, 0, 359, 15, 0.05, 90, 0, {}, 0, {}},
        {&red_explode_trail, "spr_red_particle", 0, 0, 0, 4, 9, 4, 8, 2, 0, 0, 359, 15, 0, 270, 1, &red_explode_particle, 0, {}},
        {&cerberus_explosion_particle, "spr_white_particle", 0, 0, 0, 18, 24, 3, 3, -0.1, 0, 20, 160, 30, 0.05, 90, -10, &cerberus_explosion_trail, 0, {}},
        {&maggot_thorn, "spr_maggot2_thorn", 1, 1, 0, 24, 24, 4.25, 4.25, -0.25, 0, 0, 359, 0, 0, 270, 0, {}, 0, {}},
        {&acid_coffin2, "spr_acid_blob", 0, 0, 0, 1, 6, 0, 0, 0, 0, 0, 0, 0, 0, 270, 0, {}, 1, &acid_coffin2_trail},
        {&baph_death, "spr_green_particle", 0, 0, 0, 16, 120, 0, 0.025, 0, 0.01, 270, 270, 60, 0, 270, 0, {}, 0, {}},
        {&meta_blood2_particle, "spr_dk_red_particle", 0, 0, 0, 60, 90, 4, 6, -0.02, 0, 70, 110, 0, 0.1, 270, 1, &blood1, 0, {}},
        {&meta_fireball_wall_particle, "spr_silver_particle", 1, 1, 0, 90, 120, 0.025, 0.1, -2, 0, 0, 359, 0, 0, 270, 0, {}, 0, {}},
        {&cluster_death_explosion, "spr_white_particle", 0, 0, 0, 12, 30, 6, 6, 0, 0, 0, 359, 30, 0, 270, -6, &cluster_death_explosion_trail, 0, {}},
        {&idol_fire_small, "spr_red3_particle", 1, 1, 0, 60, 75, 2.5, 5, -0.1, 0, 15, 165, 0, 0.12, 270, 1, &bonedragon_death_trail, 0, {}},
        {&bonedragon_bite_sparkle, "spr_bonedragon_stab_particle", 0, 0, 1, 12, 16, 1, 6, -0.2, 0, 135, 405, 0, 0, 270, 0, {}, 0, {}},
        {&drop_dk_magenta, "spr_dk_magenta_particle", 0, 0, 0, 60, 120, 0.1, 0.5, 0.025, 0, 90, 90, 0, 0, 270, 1, &drop_trail_dk_magenta, 0, {}},
        {&drop_trail_dk_green, "spr_dk_grey_particle", 0, 0, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 270, 0, {}, 0, {}},
        {&snow_weather_se, "spr_snow_particle", 0, 0, 1, 120, 180, 0.75, 1.5, 0, 0.25, 280, 300, 8, 0, 270, 0, {}, 0, {}},
        {&water_d_blue_flow, "spr_dk_cyan_particle", 0, 0, 0, 36, 48, 0, 0, 0, 0, 0, 0, 0, 0.5, 270, 1, &water_d_blue_long_trail, 0, {}},
        {&glass_explosion_lab1, "spr_glass_shard_particle", 1, 0, 1, 90, 120, 0.5, 2, -0.01, 0, 0, 359, 0, 0.005, 270, 0, {}, 0, {}},
    };
    // clang-format on
    for (const Expected& e : cases) {
        // The first star reads the handle from its variable, the second reaches the type behind
        // it.
        const rt::ParticleType& t = **e.type;
        SCOPED_TRACE(t.sprite.name());
        EXPECT_TRUE(*e.type);
        EXPECT_EQ(t.sprite.name(), e.sprite);
        // The name alone would not prove that a picture was found for it, so both are checked.
        EXPECT_TRUE(t.sprite) << "no picture";
        EXPECT_EQ(t.animate, e.animate);
        EXPECT_EQ(t.stretch, e.stretch);
        EXPECT_EQ(t.random_frame, e.random);
        EXPECT_EQ(t.life_min, e.life_min);
        EXPECT_EQ(t.life_max, e.life_max);
        EXPECT_DOUBLE_EQ(t.speed_min, e.speed_min);
        EXPECT_DOUBLE_EQ(t.speed_max, e.speed_max);
        EXPECT_DOUBLE_EQ(t.speed_incr, e.speed_incr);
        EXPECT_DOUBLE_EQ(t.speed_wiggle, e.speed_wiggle);
        EXPECT_DOUBLE_EQ(t.dir_min, e.dir_min);
        EXPECT_DOUBLE_EQ(t.dir_max, e.dir_max);
        // The table has no column for this: no sampled type turns at a steady rate, and a sample
        // that did would fail here.
        EXPECT_DOUBLE_EQ(t.dir_incr, 0);
        EXPECT_DOUBLE_EQ(t.dir_wiggle, e.dir_wiggle);
        EXPECT_DOUBLE_EQ(t.gravity_amount, e.gravity);
        // Without gravity its direction has no effect, so the 270 in those rows is only a filler
        // and is not compared.
        if (e.gravity != 0) {
            EXPECT_DOUBLE_EQ(t.gravity_dir, e.gravity_dir);
        }
        EXPECT_DOUBLE_EQ(t.step_count, e.step_count);
        // A null child stands for the empty handle, so a type that wrongly gained a child fails
        // just as one with the wrong child does.
        EXPECT_TRUE(t.step_type == (e.step_type ? *e.step_type : rt::PartType{}));
        EXPECT_DOUBLE_EQ(t.death_count, e.death_count);
        EXPECT_TRUE(t.death_type == (e.death_type ? *e.death_type : rt::PartType{}));
    }
    // Only the two glass showers tumble and come in sizes.
    for (const rt::PartType* glass : {&pt::glass_explosion1, &pt::glass_explosion_lab1}) {
        EXPECT_DOUBLE_EQ((*glass)->orient_min, 0);
        EXPECT_DOUBLE_EQ((*glass)->orient_max, 359);
        EXPECT_DOUBLE_EQ((*glass)->orient_incr, 2);
        EXPECT_DOUBLE_EQ((*glass)->size_min, 0.5);
        EXPECT_DOUBLE_EQ((*glass)->size_max, 1);
    }
    // The contrast to the two above: this glass type neither turns nor starts below full size.
    EXPECT_DOUBLE_EQ(pt::glass_explosion2->orient_incr, 0);
    EXPECT_DOUBLE_EQ(pt::glass_explosion2->size_min, 1);
}

TEST_F(Effects, EveryTypeIsMadeOnceWithItsPictureAndLiveChildren)
{
    // Two sets, because they catch different slips: a repeated id means that two rows share one
    // made type, a repeated name that a row was entered twice.
    std::set<int> ids;
    std::set<std::string> names;
    int rows = 0;
    for (std::span<const fx::Row> family : fx::particle_families()) {
        for (const fx::Row& row : family) {
            ++rows;
            SCOPED_TRACE(row.type.name);
            // Asserted, not expected, because the lines below follow the handle.
            ASSERT_TRUE(*row.type);
            ids.insert(row.type.handle->id());
            names.insert(row.type.name);
            const rt::ParticleType& t = **row.type;
            EXPECT_TRUE(t.sprite) << row.sprite.name() << " has no picture";
            EXPECT_GE(t.life_max, t.life_min);
            // A fixed life with equal ends is allowed, such as 24 to 24, but a life of 0 steps is
            // not.
            EXPECT_GT(t.life_min, 0);
            // Tested against 0 and not for being positive, since counts can be negative:
            // cerberus_explosion_particle has -10 and needs its child too.
            if (t.step_count != 0) {
                EXPECT_TRUE(t.step_type);
            }
            if (t.death_count != 0) {
                EXPECT_TRUE(t.death_type);
            }
        }
    }
    EXPECT_EQ(rows, 298);
    EXPECT_EQ(ids.size(), 298u);
    EXPECT_EQ(names.size(), 298u);
    // The runtime's own count has to match the table as well, so a type made outside the rows, or
    // made twice and its first handle lost, shows here. Adding a row to a family changes all four
    // numbers.
    EXPECT_EQ(rt::particle_type_count(), 298);
}

// SetUp has already built every type, so the enemy handles are emptied first. Otherwise the player
// builder would find the children left from that build and have nothing to refuse.
TEST_F(Effects, AChildOfALaterBuilderIsRefused)
{
    // `special_up` trails the imp's flame: built before the enemy types, the link would name nothing.
    fx::forget(fx::monster_rows());
    fx::forget(fx::boss_rows());
    EXPECT_THROW(player_particles_create(), std::logic_error);
}

TEST_F(Effects, SystemsSitOnTheirLayersAndKeepTheirDepthAcrossRooms)
{
    // Holds the address of each global handle, so every loop below reads the handle as it stands
    // at that moment.
    struct Place {
        rt::PartSystem* system;
        const char* layer;
        double depth;
    };
    const Place places[] = {{&g::menu_system1, "Menu_Particles", 5},
                            {&g::se_system2, "Player_Particles", 55},
                            {&g::se_system1, "Monster_Particles", 80},
                            {&g::blood_system1, "Blood_Particles", 85},
                            {&g::bg_system1, "BG_Particles", 600}};
    for (const Place& p : places) {
        SCOPED_TRACE(p.layer);
        ASSERT_TRUE(rt::particle_system_exists(*p.system));
        rt::Layer layer = rt::find_layer(p.layer);
        ASSERT_TRUE(layer);
        // Layer and system each have a depth of their own, and later checks in this test rely on
        // the two being able to differ.
        EXPECT_EQ(rt::layer_depth(layer), p.depth);
        EXPECT_EQ(rt::particle_system_get_depth(*p.system), p.depth);
    }
    // No step runs between this burst and the count after the room change, so the count must still
    // be exactly 3: no particle can age out or leave a trail.
    rt::particles_burst(g::menu_system1, 10, 10, pt::blood_gameover, 3);
    // The new room has only its Instances layer. The systems must outlive their old layers and
    // keep their depth without one.
    rt::world().goto_room(plain_room("room_effects_b"));
    for (const Place& p : places) {
        SCOPED_TRACE(p.layer);
        EXPECT_TRUE(rt::particle_system_exists(*p.system));
        EXPECT_EQ(rt::particle_system_get_depth(*p.system), p.depth);
        EXPECT_FALSE(rt::find_layer(p.layer)) << "a layer belongs to its room";
    }
    EXPECT_EQ(rt::particle_count(g::menu_system1), 3);

    // The hero's Retribution moves its system off its layer; putting the systems back makes the layers anew.
    rt::particle_system_depth(g::se_system2, 51);
    core::place_particle_systems();
    for (const Place& p : places) {
        SCOPED_TRACE(p.layer);
        // Both depths are read again: se_system2 has to come back from 51 to 55, and all five
        // layers, absent from this room until now, must exist at their first depths.
        EXPECT_EQ(rt::layer_depth(rt::find_layer(p.layer)), p.depth);
        EXPECT_EQ(rt::particle_system_get_depth(*p.system), p.depth);
    }
}

TEST_F(Effects, LeavingARoomClearsTheFourRoomSystemsButNotTheMenus)
{
    // The emitter streams into one of the systems about to be cleared, which shows that clearing
    // removes emitters as well as particles.
    rt::PartEmitter drip = rt::particle_emitter_create(g::bg_system1);
    rt::particle_emitter_region(drip, 0, 16, 0, 16, rt::RegionShape::rectangle, rt::RegionDistribution::linear);
    rt::particle_emitter_stream(drip, pt::drop_dk_grey, 1);
    for (rt::PartSystem s : {g::blood_system1, g::se_system1, g::se_system2, g::bg_system1, g::menu_system1})
        rt::particles_burst(s, 50, 50, pt::blood1, 4);

    core::clear_level_particles_and_emitters();
    for (rt::PartSystem s : {g::blood_system1, g::se_system1, g::se_system2, g::bg_system1})
        EXPECT_EQ(rt::particle_count(s), 0);
    // Only presence is checked: the menu system is left out of the clearing and keeps its burst of
    // 4.
    EXPECT_GT(rt::particle_count(g::menu_system1), 0);
    EXPECT_FALSE(rt::particle_emitter_exists(drip));

    // The stale emitter is harmless: bursting, streaming, moving and destroying it do nothing.
    rt::particle_emitter_region(drip, 0, 8, 0, 8, rt::RegionShape::ellipse, rt::RegionDistribution::gaussian);
    rt::particle_emitter_burst(drip, pt::blood1, 20);
    rt::particle_emitter_stream(drip, pt::blood1, 5);
    rt::particle_emitter_destroy(drip);
    // Three steps give a stream time to show itself. Had the old handle still worked, the burst of
    // 20 alone would remain, as blood1 lives at least 20 steps.
    harness.steps(3);
    EXPECT_EQ(rt::particle_count(g::bg_system1), 0);

    // Clearing only particles leaves emitters streaming.
    rt::PartEmitter rain = rt::particle_emitter_create(g::bg_system1);
    rt::particle_emitter_stream(rain, pt::rain_light_se, 2);
    harness.steps(2);
    core::clear_level_particles();
    EXPECT_EQ(rt::particle_count(g::bg_system1), 0);
    // One step at 2 per step gives exactly 2, so the count shows both that the stream went on and
    // that the clearing left nothing over.
    harness.steps(1);
    EXPECT_EQ(rt::particle_count(g::bg_system1), 2);
}

TEST_F(Effects, ReAimedTypesStayReAimedThroughARoomChangeAndARestore)
{
    // Taken before the types are re-aimed. If a snapshot held the particle types, the restore
    // would bring the old directions back and the checks below would fail.
    rt::Snapshot before = rt::world().snapshot();
    pt::elite_spike_big->set_direction(0, 359, 0, 5);
    // This works out as 262 for the minimum and 230 for the maximum. The larger number comes
    // first, and the maximum is expected to stay 230 as given, not to be swapped.
    pt::sorc_spark->set_direction(270 - 2 * 4, 270 - 10 * 4, 0, 10);
    rt::world().restore(before);
    rt::world().goto_room(plain_room("room_effects_c"));
    harness.steps(1);
    EXPECT_DOUBLE_EQ(pt::elite_spike_big->dir_min, 0);
    EXPECT_DOUBLE_EQ(pt::elite_spike_big->dir_max, 359);
    EXPECT_DOUBLE_EQ(pt::elite_spike_big->dir_wiggle, 5);
    EXPECT_DOUBLE_EQ(pt::sorc_spark->dir_max, 230);

    // A burst after the re-aim flies the new way: every spark of a downward arc ends up below where it began.
    pt::sorc_spark->set_direction(260, 280, 0, 0);
    rt::particles_burst(g::se_system2, 100, 50, pt::sorc_spark, 30);
    harness.steps(4);
    int above = 0, below = 0;
    const rt::Image& shot = rt::last_picture();
    // The burst starts at y 50 and the dividing row is 48, which leaves two pixels for the part of
    // a spark's picture that reaches above its centre.
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (shot.at(x, y) != rt::ega::black) (y < 48 ? above : below) += 1;
    EXPECT_EQ(above, 0);
    // Without this the check above would also pass on an empty picture.
    EXPECT_GT(below, 0);
}

TEST_F(Effects, EveryTypeShowsInThePicture)
{
    // Each type burst alone on a black picture must put some of its colours there.
    for (std::span<const fx::Row> family : fx::particle_families()) {
        for (const fx::Row& row : family) {
            SCOPED_TRACE(row.type.name);
            // Clears what the type before has left, trails included, so that its pixels cannot
            // count for this one.
            core::clear_level_particles_and_emitters();
            // The point is the middle of the 384 by 216 picture. Every type goes into the same
            // system here, whichever one the game uses for it.
            rt::particles_burst(g::se_system1, 192, 108, *row.type, 12);
            // A single step, because some types, such as acid_coffin2, may live for only one and
            // must be seen before they go.
            harness.steps(1);
            const rt::Image& shot = rt::last_picture();
            int lit = 0;
            for (rt::Ink ink : shot.pixels) lit += ink != rt::ega::black;
            EXPECT_GT(lit, 0);
        }
    }
}

} // namespace

/*
 * Runs a boss fight's opening from one row of settings. Creation holds the hero and sets timers
 * for the music and the bar; when the bar opens, the boss is let go and a last timer frees the
 * hero. With the default row that is step 30 for the music, 90 for the bar and 120 for the hero.
 */
#include "combat/boss_fight.hpp"

#include "combat/hero_poses.hpp"
#include "core/music.hpp"
#include "text/tables/mission_text.hpp"

MK_CLASS(boss_fight_base, rt::Instance)

const boss_fight_settings& boss_fight_base::settings() const
{
    static const boss_fight_settings plain;
    return plain;
}

bool boss_fight_base::enhanced() const
{
    const breakable* b = fought();
    // Without a boss present the fight counts as plain, so he must exist by the time the music and
    // the banner name are chosen.
    return b && b->elite_type > 0;
}

boss_bar_setup boss_fight_base::bar_setup() const
{
    const boss_fight_settings& s = settings();
    return {.boss = fought(),
            .name = txt::boss_banner_name(s.mission, enhanced() ? s.elite_banner : s.banner),
            .banner_wait = s.banner_wait};
}

void boss_fight_base::on_create()
{
    const boss_fight_settings& s = settings();
    hold.take(s.hold, *this);
    if (s.music_at != boss_fight_settings::on_cue) timers[music] = s.music_at;
    if (s.bar_at != boss_fight_settings::on_cue) timers[open_bar] = s.bar_at;
    started = false;
}

void boss_fight_base::start_music()
{
    const boss_fight_settings& s = settings();
    const rt::Music track = enhanced() && s.elite_music ? s.elite_music : s.music;
    // A loop point of 0 is valid; only a negative one means no intro.
    if (s.loop_from >= 0)
        core::music_play_intro_loop(s.music_delay, s.music_fade, track, s.loop_from);
    else
        core::music_play(s.music_delay, s.music_fade, track);
}

void boss_fight_base::begin()
{
    const boss_fight_settings& s = settings();
    combat::open_boss_bar(bar_setup());
    if (s.release != boss_fight_settings::on_cue) timers[release] = s.release;
    // Set before the boss is let go, so on_step no longer holds him down.
    started = true;
    let_boss_go();
}

void boss_fight_base::on_timer(int n)
{
    // A child with timers of its own must pass these on, or the fight never opens.
    switch (n) {
    case music: start_music(); break;
    case open_bar: begin(); break;
    case release: let_hero_go(); break;
    default: break;
    }
}

void boss_fight_base::on_step()
{
    if (!started) hold_boss();
}

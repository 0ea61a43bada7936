// The patches of sludge that slimes rise out of, and the merges that play two slimes flowing into one.
#include "combat/hero_link.hpp"
#include "content/toxic/monsters/slime.hpp"
#include "core/globals.hpp"
#include "runtime/numbers.hpp"

// Waits as a patch until the hero is in reach, plays the rise, then replaces itself with the slime
// that made() names and passes its flags on. Waking goes through on_timer(wake), whether on_step()
// finds the hero near or a merge calls it directly. The derived on_create methods run their base
// first, because some of what they set replaces the base's values.
MK_CLASS(slime_appear, monster_appear)
MK_CLASS(slime_s_appear, slime_appear)
MK_CLASS(slime_m_appear, slime_appear)
MK_CLASS(slime_m_merge, slime_m_appear)
MK_CLASS(slime_l_appear, slime_appear)
MK_CLASS(slime_l_merge, slime_l_appear)

void slime_appear::on_create()
{
    monster_appear::on_create();
    arise_speed = 10;
    auto_rise = true;
    merging = true;
    summoned = false;
    frame = 0;
}

void slime_appear::on_timer(int n)
{
    if (n != wake) return monster_appear::on_timer(n);
    active = true;
    visible = true;
    rt::play_sound_at(snd_slime_digout, x, y, {120, 400, 1}, {.priority = 10});
}

void slime_appear::on_step()
{
    rt::Instance* h = combat::hero();
    if (auto_rise && !active && h) {
        const rt::View& v = rt::view();
        if (x >= v.x && x < v.right() && y >= v.y && y < v.bottom() &&
            rt::point_distance(x, y, h->x, h->y) < arise_distance)
            on_timer(wake);
    }
    if (!active || g::monster_pause) return;
    // Two a step when free, one while the hero overlaps it: a small patch needs image 6, which is
    // frame 60, so it takes 30 steps or 60.
    frame += 1;
    if (!h || !overlaps(*h)) frame += 1; // a hero standing on it holds it down
    image = rt::div(frame, arise_speed);
    if (image >= arise_frame) hand_over();
}

void slime_appear::hand_over()
{
    if (rt::Instance* t = trigger.get()) t->x = x;
    auto* s = static_cast<slime*>(
        made().create(x, y, rt::layer_or_create("Monsters", 100), [&](rt::Instance& fresh) { fresh.xscale = xscale; }));
    if (s && s->exists()) {
        s->merging = merging;
        s->merging_parts = merging_parts;
        s->summoned = summoned;
        s->summoned_parts = summoned_parts;
        s->merged_score = merged_score;
        // A small slime keeps the value from take(); the others need the marker's, as a merge into
        // a medium ends at 7 where its size row says 8.
        if (!s->is<slime_s>()) s->arise_frame = arise_frame;
        s->state = slime::rising;
        s->state_counter = 0;
        // The slime goes on from the patch's own picture, so the rise continues without a jump.
        s->sprite = sprite;
        s->image = image;
        monster = s;
    }
    // The patch goes even when no slime could be made, so it does not try again.
    destroy();
}

slime_s_appear::slime_s_appear() { sprite = spr_slime_s_appear; }
void slime_s_appear::on_create()
{
    slime_appear::on_create();
    arise_distance = 100;
    arise_frame = 6;
}
rt::Class slime_s_appear::made() const { return rt::Class::of<slime_s>(); }

slime_m_appear::slime_m_appear() { sprite = spr_slime_m_appear; }
void slime_m_appear::on_create()
{
    slime_appear::on_create();
    arise_distance = 128;
    arise_frame = 8;
    merging_parts = true;
    summoned_parts = false;
}
rt::Class slime_m_appear::made() const { return rt::Class::of<slime_m>(); }

slime_m_merge::slime_m_merge() { sprite = spr_slime_m_merge; }
void slime_m_merge::on_create()
{
    slime_m_appear::on_create();
    // Set after the base call, which would put 8 back.
    arise_frame = 7;
}

slime_l_appear::slime_l_appear() { sprite = spr_slime_l_appear; }
void slime_l_appear::on_create()
{
    slime_appear::on_create();
    arise_distance = 128;
    arise_frame = 7;
    summoned_parts = false;
    merged_score = false;
    appear_sound = snd_slime_digout;
}
// The large one rises as the other monsters do, with the elite's flash when an elite marker lies under it.
void slime_l_appear::on_timer(int n) { monster_appear::on_timer(n); }
rt::Class slime_l_appear::made() const { return rt::Class::of<slime_l>(); }

slime_l_merge::slime_l_merge() { sprite = spr_slime_l_merge; }

/*
 * Runs bonus chests through their hidden, closed and open states, each a separate instance that
 * creates the next and destroys itself. The next class is found from the current sprite's name,
 * and score, silver and spot are handed over after creation. A silver or item chest whose spot was
 * already found is swapped for a score chest one step after it appears. The score is paid when the
 * hero touches the open chest, the loot when that chest is destroyed.
 */
#include "world/chests.hpp"

#include "combat/player_playable.hpp"
#include "combat/score_ui.hpp"
#include "core/game_controller.hpp"
#include "core/particle_systems.hpp"
#include "core/progress_tables.hpp"
#include "effects/burst.hpp"
#include "effects/particles/player_types.hpp"
#include "runtime/audio/audio.hpp"
#include "runtime/gfx/draw.hpp"
#include "runtime/random.hpp"
#include "world/loot_records.hpp"

MK_CLASS(bonus_chest_inactive, rt::Instance)
MK_CLASS(bonus_chest_silver_inactive, bonus_chest_inactive)
MK_CLASS(bonus_chest_item_inactive, bonus_chest_inactive)
MK_CLASS(bonus_chest_score_inactive, bonus_chest_inactive)
MK_CLASS(bonus_chest_closed, breakable)
MK_CLASS(bonus_chest_silver_closed, bonus_chest_closed)
MK_CLASS(bonus_chest_item_closed, bonus_chest_closed)
MK_CLASS(bonus_chest_score_closed, bonus_chest_closed)
MK_CLASS(bonus_chest_open, rt::Instance)
MK_CLASS(bonus_chest_silver_open, bonus_chest_open)
MK_CLASS(bonus_chest_item_open, bonus_chest_open)

inline const rt::Sprite spr_bonus_chest_inactive{"spr_bonus_chest_inactive"};
inline const rt::Sprite spr_bonus_chest_silver_inactive{"spr_bonus_chest_silver_inactive"};
inline const rt::Sprite spr_bonus_chest_item_inactive{"spr_bonus_chest_item_inactive"};
inline const rt::Sprite spr_bonus_chest_score_inactive{"spr_bonus_chest_score_inactive"};
inline const rt::Sprite spr_bonus_chest_shine{"spr_bonus_chest_shine"};
inline const rt::Sprite spr_bonus_chest_silver_shine{"spr_bonus_chest_silver_shine"};
inline const rt::Sprite spr_bonus_chest_item_shine{"spr_bonus_chest_item_shine"};
inline const rt::Sprite spr_bonus_chest_open{"spr_bonus_chest_open"};
inline const rt::Sprite spr_bonus_chest_silver_open{"spr_bonus_chest_silver_open"};
inline const rt::Sprite spr_bonus_chest_item_open{"spr_bonus_chest_item_open"};
inline const rt::Sprite spr_bonus_chest_sparkle{"spr_bonus_chest_sparkle"};
inline const rt::Sound snd_chest_appear{"snd_chest_appear"};
inline const rt::Sound snd_chest_open{"snd_chest_open"};

namespace {

enum Kind { gold = 0, silver = 41, item = 71 }; // a kind is known by where its spot records start

/// The kind's default score: gold 37, silver 38 and item 39 of the score table.
double kind_score(int pointer) { return g::score_array[pointer == silver ? 38 : pointer == item ? 39 : 37]; }

void set_kind(chest_fields& c, Kind k)
{
    // Derived constructors run after the gold one and so override its kind. An item's spots start
    // at 0, so "no spot" has to be -1 there; silver's start at 1, so 0 will do.
    c.my_array_pointer = k;
    c.spot_number = k == item ? -1 : 0;
}

/// Hands the carried values to the next state: the silver kind its silver and spot, the item kind its spot.
void hand_on(const chest_fields& from, rt::Instance* to)
{
    // This must follow the new chest's `on_create`, which sets `score_to_add` to the kind's
    // default and would overwrite the carried score.
    auto* next = dynamic_cast<chest_fields*>(to);
    if (!next) return;
    next->score_to_add = from.score_to_add;
    if (from.my_array_pointer == silver) next->silver_to_add = from.silver_to_add;
    if (from.my_array_pointer != gold) next->spot_number = from.spot_number;
}

/// The taken test: a spot found before is replaced by the score chest of the same state.
template <class Score> bool replace_taken(rt::Instance& self, chest_fields& c, rt::Layer layer)
{
    if (!c.spot_taken()) return false;
    auto* stand_in = rt::create<Score>(self.x, self.y, layer);
    stand_in->score_to_add = c.score_to_add;
    self.destroy();
    return true;
}

} // namespace

std::string chest_stem(rt::Sprite sprite, std::size_t word_length)
{
    const std::string& name = sprite.name();
    // "spr_bonus_chest_silver_inactive" with a word length of 8 gives "bonus_chest_silver_", the
    // underscore kept for the next word. A name too short for both cuts gives an empty stem, where
    // the unsigned subtraction would wrap.
    if (name.size() < 4 + word_length) return {};
    return name.substr(4, name.size() - 4 - word_length);
}

rt::Instance* chest_fields::next_state(const rt::Instance& self, std::size_t own_word, std::string_view next_word,
                                       rt::Layer layer)
{
    // The sprite's name decides the next class, so `own_word` must be the length of the last word
    // of the sprite worn now: 8 for "inactive", 5 for "shine". Null means that no such class
    // exists, and callers then keep the present chest.
    std::string stem = chest_stem(self.sprite, own_word);
    rt::Class next = stem.empty() ? rt::Class{} : rt::Class::find(stem + std::string(next_word));
    if (!next) return nullptr;
    rt::Instance* made = rt::world().create(next, self.x, self.y, layer);
    hand_on(*this, made);
    chest = made;
    return made;
}

bool chest_fields::spot_taken() const
{
    // A chest without a spot has no record to read.
    if (my_array_pointer == gold || spot_number < (my_array_pointer == silver ? 1 : 0)) return false;
    // The kind's pointer is the start of its records: silver spot 3 is entry 44, item spot 0 is
    // entry 71.
    if (core::entry(g::mission_stats, g::current_mission, my_array_pointer + spot_number) > 0) return true;
    // Found earlier in this run: the room brings the chest back on a restart, but its find is already held.
    game_controller* lc = core::level_controller();
    if (!lc || g::current_mission <= 0 || spot_number < 1) return false;
    const auto& found = my_array_pointer == silver ? lc->mission_silver_container : lc->mission_chest_container;
    // The run's containers start at spot 1, so spot 3 is index 2. Item spot 0 has no place in them
    // and is known by the mission record alone. A spot beyond the end counts as not found.
    auto i = static_cast<std::size_t>(spot_number - 1);
    return i < found.size() && found[i] > 0;
}

// ---- Hidden

bonus_chest_inactive::bonus_chest_inactive()
{
    sprite = spr_bonus_chest_inactive;
    set_kind(*this, gold);
}
bonus_chest_silver_inactive::bonus_chest_silver_inactive()
{
    sprite = spr_bonus_chest_silver_inactive;
    set_kind(*this, silver);
}
bonus_chest_item_inactive::bonus_chest_item_inactive()
{
    sprite = spr_bonus_chest_item_inactive;
    set_kind(*this, item);
}
// No kind is set here, so the gold one of the parent stays, and with it the gold score and no
// taken test.
bonus_chest_score_inactive::bonus_chest_score_inactive() { sprite = spr_bonus_chest_score_inactive; }

void bonus_chest_inactive::on_create()
{
    spot_number = placed_spot(spot_number);
    score_to_add = kind_score(my_array_pointer);
    image_speed = 0;
    if (my_array_pointer != gold) timers[taken_test] = 1;
}

void bonus_chest_inactive::on_timer(int n)
{
    if (n == taken_test) replace_taken<bonus_chest_score_inactive>(*this, *this, layer());
}

void bonus_chest_inactive::on_user(int n)
{
    if (n == activate_op) activate();
}

void bonus_chest_inactive::activate()
{
    // The chest goes only once its successor exists. The `exists()` test keeps a second activation
    // from making another chest after the first has destroyed this one.
    if (!exists() || !next_state(*this, 8, "closed", layer())) return;
    rt::play_sound(snd_chest_appear, {.priority = 30});
    destroy();
}

// ---- Closed

bonus_chest_closed::bonus_chest_closed()
{
    sprite = spr_bonus_chest_shine;
    set_kind(*this, gold);
}
bonus_chest_silver_closed::bonus_chest_silver_closed()
{
    sprite = spr_bonus_chest_silver_shine;
    set_kind(*this, silver);
}
bonus_chest_item_closed::bonus_chest_item_closed()
{
    sprite = spr_bonus_chest_item_shine;
    set_kind(*this, item);
}
// It keeps the parent's gold sprite and kind, and therefore opens into the plain
// `bonus_chest_open`.
bonus_chest_score_closed::bonus_chest_score_closed() = default;

void bonus_chest_closed::on_create()
{
    // The parent's set-up comes first so that the values below stand over whatever it sets.
    breakable::on_create();
    spot_number = placed_spot(spot_number);
    hp = hp_max = 1;
    summoned = true;
    in_background = true;
    score_to_add = kind_score(my_array_pointer);
    se = rt::particle_emitter_create(g::se_system1);
    timers[shine] = 60;
    // One step's wait lets `next_state` hand over the spot number before the test reads it.
    if (my_array_pointer != gold) timers[taken_test] = 1;
}

void bonus_chest_closed::on_timer(int n)
{
    switch (n) {
    case shine: image_speed = 0.2; break;
    case taken_test: replace_taken<bonus_chest_score_closed>(*this, *this, layer_start); break;
    // The hit flash is not handled here, so its timer goes on to `breakable`.
    default: breakable::on_timer(n);
    }
}

void bonus_chest_closed::on_animation_end()
{
    image = 0;
    image_speed = 0;
    // The shine plays once and rests on its first frame for 120 steps; the first one comes 60
    // steps after creation.
    timers[shine] = 120;
}

void bonus_chest_closed::take_damage()
{
    // `hp` is not touched: a hit only starts the white flash and the burst, and the chest opens in
    // `end_hit_flash()`.
    hit = true;
    timers[hit_flash] = 4;
    rt::Box b = box();
    fx::burst(se, fx::rectangle(x - 4, b.top + 4, x + 4, b.bottom - 4), pt::player_hit, 24);
}

void bonus_chest_closed::end_hit_flash()
{
    if (!next_state(*this, 5, "open", layer_start)) return;
    destroy();
}

void bonus_chest_closed::on_clean_up()
{
    // The emitter may have been cleared before the chest, as happens to every emitter when the
    // room ends.
    if (rt::particle_emitter_exists(se)) rt::particle_emitter_destroy(se);
}

void bonus_chest_closed::on_draw()
{
    rt::draw_sprite(
        sprite, image, x, y,
        {.xscale = xscale, .yscale = yscale, .flat = hit ? std::optional<rt::Paint>(rt::c_white) : std::nullopt});
}

// ---- Open

bonus_chest_open::bonus_chest_open()
{
    sprite = spr_bonus_chest_open;
    set_kind(*this, gold);
}
bonus_chest_silver_open::bonus_chest_silver_open()
{
    sprite = spr_bonus_chest_silver_open;
    set_kind(*this, silver);
}
bonus_chest_item_open::bonus_chest_item_open()
{
    sprite = spr_bonus_chest_item_open;
    set_kind(*this, item);
}

void bonus_chest_open::setup(rt::ClassSetup& c) { c.collides<&bonus_chest_open::touch_player>(); }

void bonus_chest_open::on_create()
{
    score_to_add = kind_score(my_array_pointer);
    // Kept because `sprite` changes to the full look later, while the touch and the remains both
    // need the open one's name or frames.
    sprite_open = sprite;
    image_speed = 0.1;
    // The time the opening takes to play once: 5 frames at 0.1 a step make 50 steps.
    timers[opened] = static_cast<int>(frame_count() / 0.1);
    timers[sparkle_switch] = 2;
    int sparkles = rt::sprite_data(spr_bonus_chest_sparkle) ? rt::sprite_data(spr_bonus_chest_sparkle)->frame_count : 1;
    sparkle_image = rt::irandom(std::max(0, sparkles - 2));
}

void bonus_chest_open::on_timer(int n)
{
    switch (n) {
    case opened:
        // The touch has already fixed the picture on the last open frame, which this would undo.
        if (taken) break;
        // "spr_bonus_chest_open" becomes "spr_bonus_chest_full".
        if (rt::Sprite full = rt::Sprite::find(sprite_open.name().substr(0, sprite_open.name().size() - 4) + "full"))
            sprite = full;
        image = 0;
        image_speed = 0;
        break;
    case sparkle_switch: {
        draw_sparkle = !draw_sparkle;
        if (draw_sparkle) {
            int last =
                rt::sprite_data(spr_bonus_chest_sparkle) ? rt::sprite_data(spr_bonus_chest_sparkle)->frame_count : 1;
            sparkle_image += 1;
            // The wrap comes one early, so with 6 frames the picture runs from 0 to 4 and frame 5
            // is not shown.
            if (sparkle_image >= last - 1) sparkle_image = 0;
        }
        timers[sparkle_switch] = 10 + rt::irandom(12);
        break;
    }
    case loot_gone: {
        rt::Layer after = rt::find_layer("Aftereffects");
        std::string stem = chest_stem(sprite_open, 4);
        // The stem's trailing underscore is cut: "bonus_chest_silver_" gives
        // "spr_ae_bonus_chest_silver". Without the layer or the sprite no remains are left, but
        // the chest still goes.
        if (after && !stem.empty())
            if (rt::Sprite empty = rt::Sprite::find("spr_ae_" + stem.substr(0, stem.size() - 1)))
                rt::add_still(after, rt::Still{.sprite = empty, .image = 0, .x = x, .y = y, .xscale = xscale});
        destroy();
        break;
    }
    default: break;
    }
}

void bonus_chest_open::touch_player(player_playable&)
{
    // The chest stays for 10 more steps after the touch, and further contacts in that time must
    // not pay the score again.
    if (taken) return;
    taken = true;
    sprite = sprite_open;
    // The sprite is set back first, since `frame_count()` has to count the open sprite's frames
    // and not those of the full one.
    image = frame_count() - 1;
    image_speed = 0;
    draw_sparkle = false;
    rt::Box b = box();
    rt::PartEmitter burst = rt::particle_emitter_create(g::se_system2);
    fx::burst(burst, fx::rectangle(x - 2, b.top + 2, x + 2, b.top + 8), pt::bonus_score_taken, 24);
    rt::particle_emitter_destroy(burst);
    rt::play_sound(snd_chest_open, {.priority = 30});
    score_ui(score_to_add);
    timers[loot_gone] = 10;
}

void bonus_chest_open::on_destroy()
{
    // The loot hangs on destruction and not on `taken`, so destroying an open chest in any other
    // way pays it too. The lowest spots match `spot_taken()`: 1 for silver, 0 for items.
    if (my_array_pointer == silver && spot_number > 0) add_silver(silver_to_add, spot_number, x, y);
    if (my_array_pointer == item && spot_number >= 0) chest_give_item(spot_number, x, y);
}

void bonus_chest_open::on_draw()
{
    rt::draw_sprite(sprite, image, x, y,
                    {.xscale = xscale, .flat = taken ? std::optional<rt::Paint>(rt::c_white) : std::nullopt});
    if (draw_sparkle) rt::draw_sprite(spr_bonus_chest_sparkle, sparkle_image, x, y - 30);
}

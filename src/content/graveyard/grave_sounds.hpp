// Voices the Burial Grounds' monsters share (assets/sound/content/graveyard/grave_voices.py).
#pragma once
#include "runtime/asset.hpp"

inline const rt::Sound snd_enemy_inhale_1{"snd_enemy_inhale_1"};
inline const rt::Sound snd_monster_scream_loud_1{"snd_monster_scream_loud_1"};

// The electric zaps that shocks, fields, elites and the Prototype share.
#pragma once
#include "runtime/asset.hpp"

inline const rt::Sound snd_zap_attack_2{"snd_zap_attack_2"};
inline const rt::Sound snd_zap_attack_3{"snd_zap_attack_3"};

// What the hub's side rooms (the two shops and the Vault) share: the hero and the level camera wait, switched
// off, while the room runs, and the way back is the hub, at the door the room was entered by.
#pragma once

namespace hub {

enum HubEntry : int { at_vault = 2, at_trading_post = 3, at_secret_shop = 6 };

/// Switches the hero and the level camera off (true) or on again (false).
void hold_hero(bool held);
/// Goes to the hub, which places the hero at the given entry point.
void go_to_hub(int entry);

} // namespace hub

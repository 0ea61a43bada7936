// Which storefront a build reports to: chosen by the build setting MK_STOREFRONT (none, steam, gog or epic;
// none by default). Only the chosen connection is made.
#pragma once

namespace core {
enum class Storefront { none, steam, gog, epic };
Storefront built_storefront();
/// Makes the connection object of a storefront (nothing for none).
void connect_storefront(Storefront which);
} // namespace core

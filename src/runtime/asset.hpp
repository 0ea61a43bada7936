// Typed names of baked assets. A name is interned once; the value is a small integer that fields can hold,
// snapshots can copy and stores can index. Names declared in code (`inline const rt::Sprite spr_x{"spr_x"}`)
// are recorded as required, so a test and the start-up check can prove that every one has its asset.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

enum class AssetKind : std::uint8_t { sprite, sound, music, font, room, count };

/// The interned names of every kind. Ids are dense and start at 0 within a kind.
namespace asset_names {
int intern(AssetKind kind, std::string_view name);
int find(AssetKind kind, std::string_view name); // -1 when the name was never interned
const std::string& name(AssetKind kind, int id);
int count(AssetKind kind);
/// Names that game code declared as constants; each must have an asset.
const std::vector<int>& required(AssetKind kind);
void require(AssetKind kind, int id);
} // namespace asset_names

/// The kind-specific store tells whether an id has data behind it.
using AssetPresence = bool (*)(int id);
void set_asset_presence(AssetKind kind, AssetPresence has);
bool asset_present(AssetKind kind, int id);

template <AssetKind K> class AssetRef {
public:
    constexpr AssetRef() = default;
    /// A constant that game code names: recorded as required.
    explicit AssetRef(const char* name) : id_(asset_names::intern(K, name)) { asset_names::require(K, id_); }
    /// A name built at run time ("spr_elite_sign" + n): empty when no asset has it.
    static AssetRef find(std::string_view name)
    {
        AssetRef ref;
        int id = asset_names::find(K, name);
        if (id >= 0 && asset_present(K, id)) ref.id_ = id;
        return ref;
    }
    static constexpr AssetRef from_id(int id)
    {
        AssetRef ref;
        ref.id_ = id;
        return ref;
    }
    constexpr int id() const { return id_; }
    explicit operator bool() const { return id_ >= 0 && asset_present(K, id_); }
    const std::string& name() const { return asset_names::name(K, id_); }
    friend constexpr bool operator==(AssetRef a, AssetRef b) { return a.id_ == b.id_; }

private:
    std::int32_t id_ = -1;
};

using Sprite = AssetRef<AssetKind::sprite>;
namespace detail {
/// Counts the changes to the sprite table, so that what was worked out from a sprite (an instance's box) knows
/// when it may have changed.
inline std::uint32_t sprite_table_version = 1;
} // namespace detail
using Sound = AssetRef<AssetKind::sound>;
using Music = AssetRef<AssetKind::music>;
using Font = AssetRef<AssetKind::font>;

/// Required names of a kind that have no asset: what the start-up check and the asset test report.
std::vector<std::string> missing_assets(AssetKind kind);

} // namespace rt

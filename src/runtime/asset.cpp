/*
 * Keeps one table per asset kind that turns names into ids, and answers through a callback whether
 * an id has data. Interned names stay for the life of the program, so an id keeps its meaning
 * while assets are loaded and unloaded. Until a callback is set, nothing of that kind counts as
 * present.
 */
#include "runtime/asset.hpp"

#include <array>
#include <unordered_map>

namespace rt {
namespace {

struct Names {
    std::vector<std::string> names;
    std::unordered_map<std::string, int> ids;
    std::vector<int> required;
    AssetPresence presence = nullptr;
};

Names& table(AssetKind kind)
{
    // Built on first use, so constants in other files can intern names during static
    // initialisation, whatever order those files start in.
    static std::array<Names, static_cast<std::size_t>(AssetKind::count)> tables;
    return tables[static_cast<std::size_t>(kind)];
}

const std::string none = "<none>";

} // namespace

namespace asset_names {

int intern(AssetKind kind, std::string_view name)
{
    Names& t = table(kind);
    // The new id is the size before insertion, which keeps ids equal to indexes in `names`: after
    // two names a third gets 2, and a repeat gets its old id.
    auto [it, inserted] = t.ids.try_emplace(std::string(name), static_cast<int>(t.names.size()));
    if (inserted) t.names.emplace_back(name);
    return it->second;
}

int find(AssetKind kind, std::string_view name)
{
    Names& t = table(kind);
    auto it = t.ids.find(std::string(name));
    return it == t.ids.end() ? -1 : it->second;
}

const std::string& name(AssetKind kind, int id)
{
    Names& t = table(kind);
    return id >= 0 && id < static_cast<int>(t.names.size()) ? t.names[id] : none;
}

int count(AssetKind kind) { return static_cast<int>(table(kind).names.size()); }
const std::vector<int>& required(AssetKind kind) { return table(kind).required; }
void require(AssetKind kind, int id) { table(kind).required.push_back(id); }

} // namespace asset_names

void set_asset_presence(AssetKind kind, AssetPresence has) { table(kind).presence = has; }

bool asset_present(AssetKind kind, int id)
{
    AssetPresence has = table(kind).presence;
    return has && has(id);
}

std::vector<std::string> missing_assets(AssetKind kind)
{
    std::vector<std::string> missing;
    for (int id : asset_names::required(kind))
        if (!asset_present(kind, id)) missing.push_back(asset_names::name(kind, id));
    return missing;
}

} // namespace rt

// Loading the baked sounds and music: <data>/sounds/<stem>.json lists sounds whose .ogg files lie beside it;
// <data>/music/<name>.json describes one piece of music and its .ogg.
#include "runtime/audio/store.hpp"
#include "runtime/files/parallel.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <stdexcept>
#include <unordered_map>

namespace rt {
namespace audio_store {

// Indexed by asset id, so a slot may belong to a name that was interned but has no sound; `find`
// tells the two apart by `present`.
std::vector<SoundAsset>& sounds()
{
    static std::vector<SoundAsset> all;
    return all;
}

std::vector<MusicAsset>& music()
{
    static std::vector<MusicAsset> all;
    return all;
}

// Null for a negative id, one past the end, or a slot without an asset. The pointer goes straight
// into the vector, so it must not be kept across a load, an unload or a define_sound, which may
// move or drop the elements.
Asset* find(AssetKind kind, int id)
{
    if (id < 0) return nullptr;
    if (kind == AssetKind::sound) {
        auto& all = sounds();
        return id < static_cast<int>(all.size()) && all[id].present ? &all[id] : nullptr;
    }
    auto& all = music();
    return id < static_cast<int>(all.size()) && all[id].present ? &all[id] : nullptr;
}

// Starts at 1, leaving 0 to a Pcm that has not been numbered. The counter has no lock, so
// load_sounds numbers its sounds after the decoding, not inside it.
std::uint64_t next_serial()
{
    static std::uint64_t serial = 0;
    return ++serial;
}

void release_pcm(std::uint64_t serial); // in the voice model: tells the output

} // namespace audio_store

namespace {

using audio_store::MusicAsset;
using audio_store::SoundAsset;
using nlohmann::json;

/// The declared length of a file and the decoded one may differ by rounding, not by a lost page.
constexpr double length_tolerance = 0.05;
/// Sounds longer than this are decoded from their files as they play, as music is, instead of being kept decoded:
/// a few of them hold half the samples of all the sounds.
constexpr double streamed_sound_seconds = 1.5;

// Being noreturn, it lets callers use it as the last branch of a check, and read_json end in it
// without returning a value.
[[noreturn]] void fail(const std::filesystem::path& file, const std::string& reason)
{
    throw std::runtime_error(fmt::format("{}: {}", file.string(), reason));
}

json read_json(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) fail(file, "cannot be opened");
    try {
        return json::parse(in);
    } catch (const json::exception& e) {
        fail(file, fmt::format("is not valid JSON ({})", e.what()));
    }
}

// `where` goes before the message to say which entry is at fault; it is empty while the name
// itself is being read.
std::string text_field(const std::filesystem::path& file, const json& j, const char* key, const std::string& where)
{
    auto it = j.find(key);
    if (it == j.end() || !it->is_string() || it->get<std::string>().empty())
        fail(file, fmt::format("{}\"{}\" must be a non-empty string", where, key));
    return it->get<std::string>();
}

/// A number of seconds, or null (and absent) for `none`.
double seconds_field(const std::filesystem::path& file, const json& j, const char* key, const std::string& where,
                     double none, bool nullable)
{
    auto it = j.find(key);
    // A nullable field treats a missing key and an explicit null alike. A value that is there must
    // still pass the test below, so a negative loop point is an error and does not fall back to
    // `none`.
    if (nullable && (it == j.end() || it->is_null())) return none;
    if (it == j.end() || !it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0)
        fail(file, fmt::format("{}\"{}\" must be a number of seconds{}", where, key, nullable ? " or null" : ""));
    return it->get<double>();
}

/// A plain file name beside the index: no folders, so an index cannot reach outside the data.
std::filesystem::path beside(const std::filesystem::path& index, const std::string& name, const std::string& where)
{
    std::filesystem::path p(name);
    // "sub/a.ogg" is refused for its parent path. "." and ".." have no parent path, so they need
    // tests of their own.
    if (p.has_parent_path() || p.is_absolute() || name == "." || name == "..")
        fail(index, fmt::format("{}\"file\" must be a file name beside the index, not \"{}\"", where, name));
    return index.parent_path() / p;
}

// With a tolerance of 0.05 s, a file declared as 1.00 s passes at 1.04 s and fails at 1.06 s.
void check_length(const std::filesystem::path& file, double declared, double actual)
{
    if (std::abs(declared - actual) > length_tolerance)
        fail(file, fmt::format("lasts {:.3f} s but its index says {:.3f} s", actual, declared));
}

void check_loop(const std::filesystem::path& index, const std::string& where, double start, double end, double length)
{
    // The start gets no tolerance: a loop has to hold something to play. This also refuses a file
    // of length 0, since a start of 0 is not below 0.
    if (start >= length)
        fail(index, fmt::format("{}loop start {:.3f} s is not inside the {:.3f} s", where, start, length));
    if (end <= start || end > length + length_tolerance)
        fail(index, fmt::format("{}loop end {:.3f} s must lie after the loop start and inside the {:.3f} s", where, end,
                                length));
}

std::vector<std::filesystem::path> indexes(const std::filesystem::path& dir)
{
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    // A missing folder gives an empty list, not an error, so a data folder without music loads
    // with no pieces.
    if (!std::filesystem::is_directory(dir, ec)) return found;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ".json") found.push_back(entry.path());
    // Directory order is unspecified. Sorting makes new ids, and which of two files is blamed for
    // a duplicate name, the same from run to run.
    std::sort(found.begin(), found.end());
    return found;
}

/// Where each name was found, to report the same name twice.
using Seen = std::unordered_map<std::string, std::filesystem::path>;

void claim(Seen& seen, const std::string& name, const std::filesystem::path& index)
{
    // try_emplace leaves an existing entry alone, so the message can name the index that claimed
    // the name first.
    auto [it, fresh] = seen.try_emplace(name, index);
    if (!fresh) fail(index, fmt::format("{} is already defined in {}", name, it->second.string()));
}

/// A sound as its index lists it, before its file is decoded.
struct SoundEntry {
    std::filesystem::path index, file;
    std::string name, where;
    double declared = 0, loop_start = 0;
};

void list_sounds(const std::filesystem::path& index, std::vector<SoundEntry>& out, Seen& seen)
{
    json j = read_json(index);
    if (!j.is_object() || !j.contains("sounds") || !j["sounds"].is_array())
        fail(index, "must be an object with a \"sounds\" list");
    for (const json& entry : j["sounds"]) {
        if (!entry.is_object()) fail(index, "every entry of \"sounds\" must be an object");
        SoundEntry e{.index = index};
        // Read before the other fields so that their errors can carry the name. `seen` is shared
        // by all the indexes of a load, so a name repeated in another file is caught too.
        e.name = text_field(index, entry, "name", "");
        e.where = e.name + ": ";
        claim(seen, e.name, index);
        e.file = beside(index, text_field(index, entry, "file", e.where), e.where);
        e.declared = seconds_field(index, entry, "length", e.where, 0, false);
        e.loop_start = seconds_field(index, entry, "loop_start", e.where, 0, true);
        out.push_back(std::move(e));
    }
}

void load_sounds(const std::vector<std::filesystem::path>& index_files, std::vector<SoundAsset>& out)
{
    Seen seen;
    std::vector<SoundEntry> entries;
    for (const auto& index : index_files) list_sounds(index, entries, seen);
    // Sized before decoding starts: each task writes its own slot and the vector does not move
    // under the others.
    std::vector<std::shared_ptr<Pcm>> decoded(entries.size());
    for_each_at_once(entries.size(),
                     [&](std::size_t i) { decoded[i] = std::make_shared<Pcm>(decode_ogg(entries[i].file)); });
    // Registration runs in entry order after all decoding is done, so serials and new ids do not
    // depend on which file finished first, and the tables behind them are touched by one loop.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const SoundEntry& e = entries[i];
        decoded[i]->serial = audio_store::next_serial();
        SoundAsset sound;
        sound.length = double(decoded[i]->frames()) / decoded[i]->rate;
        check_length(e.file, e.declared, sound.length);
        // A sound's index has no loop end; the loop runs to the end of the samples, so this in
        // effect checks the start.
        check_loop(e.index, e.where, e.loop_start, sound.length, sound.length);
        sound.loop_start = e.loop_start;
        sound.loop_end = sound.length;
        // Decoded whole all the same, so that a damaged file stops the start; a long one is let go again.
        if (sound.length > streamed_sound_seconds)
            sound.file = e.file;
        else
            sound.pcm = std::move(decoded[i]);
        // Frees the samples of a long sound now, not when the whole list goes. For a short one the
        // pointer has already been moved out and this does nothing.
        decoded[i].reset();
        sound.present = true;
        int id = asset_names::intern(AssetKind::sound, e.name);
        // Ids come from the name table, which code constants may have filled already. If the first
        // sound listed has id 7, the vector grows to 8 and slots 0 to 6 wait for their own sounds,
        // if any.
        if (static_cast<int>(out.size()) <= id) out.resize(id + 1);
        out[id] = std::move(sound);
    }
}

/// One piece of music as its index describes it, its file's headers checked; the music itself is read when played.
MusicAsset read_music(const std::filesystem::path& index, std::string& name)
{
    json j = read_json(index);
    if (!j.is_object()) fail(index, "must be an object");
    name = text_field(index, j, "name", "");
    std::string where = name + ": ";
    MusicAsset piece;
    piece.file = beside(index, text_field(index, j, "file", where), where);
    double declared = seconds_field(index, j, "length", where, 0, false);
    auto stream = ogg_stream(piece.file);
    piece.length = double(stream->frames()) / stream->rate();
    // Tested before the length check, so an empty file is reported as such and not as a mismatch
    // with its index.
    if (stream->frames() <= 0) fail(piece.file, "holds no audio (is it cut short?)");
    check_length(piece.file, declared, piece.length);
    piece.loop_start = seconds_field(index, j, "loop_start", where, 0, true);
    // Without a loop end the piece loops to its end. A declared end past the file is cut back:
    // 60.02 s in a file of 60.00 s becomes 60.00 s.
    piece.loop_end = std::min(seconds_field(index, j, "loop_end", where, piece.length, true), piece.length);
    check_loop(index, where, piece.loop_start, piece.loop_end, piece.length);
    piece.group = AudioGroup::music;
    piece.present = true;
    return piece;
}

void load_music(const std::vector<std::filesystem::path>& index_files, std::vector<MusicAsset>& out)
{
    std::vector<MusicAsset> pieces(index_files.size());
    std::vector<std::string> names(index_files.size());
    // Tasks fill only their own elements of `pieces` and `names`. Claiming and interning use
    // shared tables, so they wait for the loop below.
    for_each_at_once(index_files.size(), [&](std::size_t i) { pieces[i] = read_music(index_files[i], names[i]); });
    Seen seen;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        claim(seen, names[i], index_files[i]);
        int id = asset_names::intern(AssetKind::music, names[i]);
        if (static_cast<int>(out.size()) <= id) out.resize(id + 1);
        out[id] = std::move(pieces[i]);
    }
}

// Looks in the current store on each call, so after unload_audio it answers false without the
// callback being taken back.
bool sound_present(int id) { return audio_store::find(AssetKind::sound, id) != nullptr; }
bool music_present(int id) { return audio_store::find(AssetKind::music, id) != nullptr; }

void release_sounds(std::vector<SoundAsset>& old)
{
    // Streamed sounds hold no samples and are skipped. Must run while the old assets still exist,
    // since their serials are read here.
    for (SoundAsset& s : old)
        if (s.pcm) audio_store::release_pcm(s.pcm->serial);
}

} // namespace

void load_audio(const std::filesystem::path& data_dir)
{
    std::error_code ec;
    if (!std::filesystem::is_directory(data_dir, ec)) fail(data_dir, "the data folder is missing");
    std::vector<SoundAsset> new_sounds;
    std::vector<MusicAsset> new_music;
    // Both lists are built aside first. If any file fails, the exception leaves here with the old
    // assets and their voices untouched, though names interned on the way stay.
    load_sounds(indexes(data_dir / "sounds"), new_sounds);
    load_music(indexes(data_dir / "music"), new_music);

    // From here the old assets are replaced: voices stop first, then the output drops its copies,
    // then the lists go. Sounds made by define_sound go with them, as do groups set by
    // set_sound_group.
    stop_all();
    release_sounds(audio_store::sounds());
    audio_store::sounds() = std::move(new_sounds);
    audio_store::music() = std::move(new_music);
    set_asset_presence(AssetKind::sound, sound_present);
    set_asset_presence(AssetKind::music, music_present);
}

Sound define_sound(std::string_view name, std::vector<std::int16_t> samples, int channels, int rate, double loop_start)
{
    // Testing channels first keeps the remainder from dividing by zero. Six samples on two
    // channels make three frames; five throw.
    if (channels < 1 || rate < 1 || samples.empty() || samples.size() % channels != 0)
        throw std::invalid_argument(fmt::format("{}: the samples do not make whole frames", name));
    int id = asset_names::intern(AssetKind::sound, name);
    auto& all = audio_store::sounds();
    if (static_cast<int>(all.size()) <= id) all.resize(id + 1);
    // The old sound of this name has to fall silent before its samples are released and its slot
    // overwritten.
    stop(Sound::from_id(id));
    if (all[id].pcm) audio_store::release_pcm(all[id].pcm->serial);

    auto pcm = std::make_shared<Pcm>();
    pcm->channels = channels;
    pcm->rate = rate;
    pcm->samples = std::move(samples);
    pcm->serial = audio_store::next_serial();
    SoundAsset sound;
    sound.length = double(pcm->frames()) / rate;
    // A start outside the sound means its beginning: for a sound of 1 s, 0.25 stays, while -1 and
    // 1.0 both become 0.
    sound.loop_start = loop_start < sound.length ? std::max(0.0, loop_start) : 0;
    sound.loop_end = sound.length;
    sound.pcm = std::move(pcm);
    sound.present = true;
    all[id] = std::move(sound);
    // Set here as well because tools and tests may define sounds without ever calling load_audio.
    set_asset_presence(AssetKind::sound, sound_present);
    return Sound::from_id(id);
}

void unload_audio()
{
    // Voices end before the samples behind them are released. Names keep their ids, so handles
    // held by game code work again after the next load.
    reset_audio();
    release_sounds(audio_store::sounds());
    audio_store::sounds().clear();
    audio_store::music().clear();
}

double length(Sound sound)
{
    auto* a = audio_store::find(AssetKind::sound, sound.id());
    return a ? a->length : 0;
}

double length(Music music)
{
    auto* a = audio_store::find(AssetKind::music, music.id());
    return a ? a->length : 0;
}

void set_sound_group(Sound sound, AudioGroup group)
{
    // `count` is the number of groups, not a group. The group is stored in the asset, so setting
    // it before the sound is loaded has no effect.
    if (group == AudioGroup::count) return;
    if (auto* a = audio_store::find(AssetKind::sound, sound.id())) a->group = group;
}

AudioGroup sound_group(Sound sound)
{
    auto* a = audio_store::find(AssetKind::sound, sound.id());
    return a ? a->group : AudioGroup::effects;
}

} // namespace rt

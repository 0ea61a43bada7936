// The voices in step time: what plays, where it stands in its asset, how loud and where it is heard.
#include "runtime/audio/store.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <stdexcept>

namespace rt {
namespace {

using audio_store::Asset;
using audio_store::Ramp;

// The low bits of a voice id are its slot, and the bits above them a serial number. Serial 3 in
// slot 5 gives 3 * 1024 + 5 = 3077, and 3077 & `slot_mask` is 5 again.
constexpr int slot_bits = 10;
constexpr int max_voices = 1 << slot_bits;
constexpr std::uint64_t slot_mask = max_voices - 1;
constexpr int default_voice_limit = 64;
// The lower bound is above zero so that an unpaused voice always moves on: at pitch 0 it would
// hold its slot for good.
constexpr double min_pitch = 1.0 / 256, max_pitch = 16;
/// A voice has ended when it is this close to its end, so that 30 steps of 1/60 s end a sound of 0.5 s.
constexpr double end_tolerance = 1e-7;

/// Game code computes pitches and gains; a NaN or an infinity must not stop a voice from ever ending.
double sane_pitch(double p) { return std::isfinite(p) ? std::clamp(p, min_pitch, max_pitch) : 1.0; }
// A broken gain becomes silence, whereas a broken pitch becomes the normal 1.
double sane_gain(double g) { return std::isfinite(g) ? std::max(0.0, g) : 0.0; }

/// Where a voice is heard from.
enum class Place : std::uint8_t { plain, emitter, point };

// One slot of the voice table. Times are in seconds of the asset. Length and loop points are
// copied from the asset at the start, so changing the loop of one voice leaves the asset and its
// other voices as they are.
struct VoiceState {
    std::uint64_t id = 0; // 0: a free slot
    AssetKind kind = AssetKind::sound;
    int asset = -1;
    int priority = 0;
    std::uint64_t order = 0; // start order: the oldest goes first among equals
    double length = 0;
    double position = 0;
    double pitch = 1;
    bool loop = false;
    double loop_start = 0;
    double loop_end = 0;
    Ramp gain;
    bool paused = false;
    Place place = Place::plain;
    std::uint64_t emitter = 0;
    // Used for a voice at a fixed point; a voice on an emitter takes the emitter's position and
    // falloff instead.
    double x = 0, y = 0;
    Falloff falloff;
    std::shared_ptr<AudioStream> stream; // when the output reads it as a stream
    // The mix last handed to the output. `audio_step` compares against it to send only changes.
    VoiceMix sent;
};

struct EmitterState {
    std::uint64_t id = 0;
    double x = 0, y = 0;
    Falloff falloff;
    double gain = 1;
};

/// The output that hears nothing.
class NullBackend final : public AudioBackend {
public:
    // With false here, `start_on_backend` opens no file and makes no stream, while the voices
    // still advance and end in step time.
    bool renders() const override { return false; }
    void play_pcm(std::uint64_t, const std::shared_ptr<const Pcm>&, double, bool, const VoiceMix&) override {}
    void play_stream(std::uint64_t, std::shared_ptr<AudioStream>, const VoiceMix&) override {}
    void set_mix(std::uint64_t, const VoiceMix&) override {}
    void seek(std::uint64_t, double) override {}
    void stop(std::uint64_t) override {}
    void finish(std::uint64_t) override {}
    void update() override {}
    void release_pcm(std::uint64_t) override {}
};

// The whole state of the voices. The voice table never changes its size, so references to slots
// stay valid while voices start and end, and loops over it may end voices as they go.
struct Model {
    std::vector<VoiceState> voices = std::vector<VoiceState>(max_voices);
    // The number of slots with a nonzero id. `start_voice` and `end_voice` must keep it exact,
    // because the search for a free slot relies on it.
    int active = 0;
    int limit = default_voice_limit;
    std::uint64_t serial = 0;
    std::vector<EmitterState> emitters;
    std::vector<std::uint32_t> free_emitters;
    std::uint64_t emitter_serial = 0;
    std::array<Ramp, static_cast<std::size_t>(AudioGroup::count)> groups;
    // The assets whose gain is moving, so that a step need not go through all loaded ones. An
    // asset may be listed only once.
    std::vector<std::pair<AssetKind, int>> ramping_assets;
    double listener_x = 0, listener_y = 0;
    Panning panning;
    // A `NullBackend` stands in when there is no real output, so calls through this pointer need
    // no null check.
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullBackend>();
};

Model& model()
{
    static Model m;
    return m;
}

// The slot comes from the id, and the full id must then match. A handle to an ended voice
// therefore finds nothing, even when a newer voice has taken its slot.
VoiceState* find_voice(Voice v)
{
    if (v.id == 0) return nullptr;
    VoiceState& s = model().voices[v.id & slot_mask];
    return s.id == v.id ? &s : nullptr;
}

EmitterState* find_emitter(std::uint64_t id)
{
    if (id == 0) return nullptr;
    auto& all = model().emitters;
    // The low 32 bits hold the slot plus one. If they are 0, the subtraction wraps to a huge
    // number, which the size check rejects.
    std::uint64_t slot = (id & 0xffffffffu) - 1;
    if (slot >= all.size() || all[slot].id != id) return nullptr;
    return &all[slot];
}

Asset* asset_of(const VoiceState& v) { return audio_store::find(v.kind, v.asset); }

AudioGroup group_of(const VoiceState& v)
{
    // Music belongs to the music group whatever its asset's `group` field says.
    if (v.kind == AssetKind::music) return AudioGroup::music;
    const Asset* a = asset_of(v);
    return a ? a->group : AudioGroup::effects;
}

double falloff_gain(const Falloff& f, double distance)
{
    if (distance <= f.reference) return 1;
    // Without a range to fall over, the gain drops at once; the division below would have a zero
    // or negative divisor.
    if (f.maximum <= f.reference) return std::clamp(1 - f.factor, 0.0, 1.0);
    double t = (std::min(distance, f.maximum) - f.reference) / (f.maximum - f.reference);
    return std::clamp(1 - f.factor * t, 0.0, 1.0);
}

// Works out what should be heard now from the voice, its asset, its group, its emitter and the
// listener. It changes nothing, so it can be called at any time.
VoiceMix mix_of(const VoiceState& v)
{
    Model& m = model();
    const Asset* a = asset_of(v);
    VoiceMix mix;
    mix.paused = v.paused;
    // Two pitches within bounds can multiply to one outside them: 16 * 16 is brought back to 16.
    // `advance` uses the same formula, which keeps step time and sound together.
    mix.pitch = sane_pitch(v.pitch * (a ? a->pitch : 1));
    double g = v.gain.value * (a ? a->gain.value : 1) * m.groups[static_cast<std::size_t>(group_of(v))].value;
    if (v.place != Place::plain) {
        double x = v.x, y = v.y;
        Falloff falloff = v.falloff;
        if (v.place == Place::emitter) {
            // The emitter is looked up at each call, so moving it or changing its gain affects
            // voices that are already playing.
            if (const EmitterState* e = find_emitter(v.emitter)) {
                x = e->x;
                y = e->y;
                falloff = e->falloff;
                g *= e->gain;
            }
        }
        double dx = x - m.listener_x, dy = y - m.listener_y;
        g *= falloff_gain(falloff, std::hypot(dx, dy));
        // The small floor keeps the division from being 0 / 0 when the depth is zero and the
        // source is level with the listener.
        double depth = std::max(m.panning.depth, 1e-6);
        // The quotient stays within -1 and 1 and flattens out with distance. With spread 0.5,
        // depth 400 and dx 300 the pan is 0.5 * 300 / 500 = 0.3.
        mix.pan = std::clamp(m.panning.spread, 0.0, 1.0) * dx / std::hypot(dx, depth);
    }
    mix.gain = std::max(0.0, g);
    return mix;
}

/// Effective loop end: an end at or before the start means the end of the asset.
double loop_end_of(const VoiceState& v) { return v.loop_end > v.loop_start ? v.loop_end : v.length; }

/// Decoded sounds that loop whole (or not at all) are played from memory; everything else is streamed.
bool wants_stream(const VoiceState& v)
{
    // The test for music has to come first, since a music id is no index into `sounds()`.
    if (v.kind == AssetKind::music || !audio_store::sounds()[v.asset].pcm) return true;
    // `play_pcm` takes a loop flag but no loop points, so a loop over part of a sound needs a
    // stream.
    return v.loop && (v.loop_start > 0 || loop_end_of(v) < v.length - end_tolerance);
}

// Starts the output at the voice's current position, which is why it serves new voices, restarts
// and a change of output alike.
void start_on_backend(VoiceState& v)
{
    Model& m = model();
    v.stream.reset();
    // Set before the return for silent outputs, so that `audio_step` has a mix to compare with in
    // that case too.
    v.sent = mix_of(v);
    if (!m.backend->renders()) return;
    try {
        if (!wants_stream(v)) {
            auto& sound = audio_store::sounds()[v.asset];
            m.backend->play_pcm(v.id, sound.pcm, v.position, v.loop, v.sent);
            return;
        }
        if (v.kind == AssetKind::music)
            v.stream = ogg_stream(audio_store::music()[v.asset].file);
        else if (const auto& sound = audio_store::sounds()[v.asset]; sound.pcm)
            v.stream = pcm_stream(sound.pcm);
        else
            v.stream = ogg_stream(sound.file);
        v.stream->set_loop(v.loop, v.loop_start, loop_end_of(v));
        v.stream->seek(v.position);
        m.backend->play_stream(v.id, v.stream, v.sent);
    } catch (const std::exception& e) {
        // The file went away after loading: the voice goes on in step time, unheard.
        fmt::print(stderr, "audio: {}\n", e.what());
        v.stream.reset();
    }
}

// The voice keeps its id and position; only the output's side of it is made anew.
void restart_on_backend(VoiceState& v)
{
    Model& m = model();
    if (!m.backend->renders()) return;
    m.backend->stop(v.id);
    start_on_backend(v);
}

enum class End { cut, natural };

// Frees the slot without moving any other voice. The output and the asset's count must be dealt
// with first, since clearing the slot wipes the id and the asset they are found by.
void end_voice(VoiceState& v, End how)
{
    Model& m = model();
    if (how == End::natural)
        m.backend->finish(v.id);
    else
        m.backend->stop(v.id);
    if (Asset* a = asset_of(v)) a->voices = std::max(0, a->voices - 1);
    v = VoiceState{};
    --m.active;
}

/// Drops the least important voices until no more than `keep` play, but none that matter more than `priority`;
/// false when that was not enough.
bool make_room(int keep, int priority)
{
    // A voice of equal priority does give way. With a limit of 2 and two voices of priority 0
    // playing, a third of priority 0 calls this with `keep` 1, and the older of the two is cut.
    Model& m = model();
    while (m.active > keep) {
        VoiceState* least = nullptr;
        for (VoiceState& v : m.voices)
            if (v.id &&
                (!least || v.priority < least->priority || (v.priority == least->priority && v.order < least->order)))
                least = &v;
        if (!least || least->priority > priority) return false;
        end_voice(*least, End::cut);
    }
    return true;
}

void track_ramp(AssetKind kind, int id)
{
    auto& list = model().ramping_assets;
    // A pair listed twice would have its ramp advanced twice in each step, and the fade would take
    // half its time.
    if (std::find(list.begin(), list.end(), std::pair{kind, id}) == list.end()) list.emplace_back(kind, id);
}

// The common path of the play functions. It returns an empty handle when the asset is unknown or
// has no length, when an unlooped offset lies at or past the end, or when more important voices
// fill the limit.
Voice start_voice(AssetKind kind, int asset_id, const PlayOptions& o, Place place, std::uint64_t emitter, double x,
                  double y, const Falloff& falloff)
{
    Model& m = model();
    Asset* a = audio_store::find(kind, asset_id);
    if (!a || a->length <= 0) return {};
    double offset = std::max(0.0, std::isfinite(o.offset) ? o.offset : 0.0);
    if (!o.loop && offset >= a->length - end_tolerance) return {};
    // This comes after the other checks, so a start that fails them costs no playing voice. As
    // `active` never exceeds the limit, at most one voice is cut here.
    if (!make_room(m.limit - 1, o.priority)) return {};

    // The search needs no bound: `make_room` has left at least one slot free.
    std::size_t slot = 0;
    while (m.voices[slot].id) ++slot;
    VoiceState& v = m.voices[slot];
    // The serial is raised before use, so the id is never 0, the mark of a free slot: the first
    // voice in slot 0 gets 1024.
    v.id = (++m.serial << slot_bits) | slot;
    v.kind = kind;
    v.asset = asset_id;
    v.priority = o.priority;
    v.order = m.serial;
    v.length = a->length;
    v.loop = o.loop;
    v.loop_start = a->loop_start;
    v.loop_end = a->loop_end;
    v.position = offset;
    // An offset past the loop end is folded into the loop. With a loop from 1 s to 3 s, an offset
    // of 6 s becomes 1 + fmod(5, 2) = 2 s.
    if (v.loop && v.position >= loop_end_of(v))
        v.position = v.loop_start + std::fmod(v.position - v.loop_start, loop_end_of(v) - v.loop_start);
    v.pitch = sane_pitch(o.pitch);
    v.gain.set(sane_gain(o.gain), 0);
    v.place = place;
    v.emitter = emitter;
    v.x = x;
    v.y = y;
    v.falloff = falloff;
    ++m.active;
    ++a->voices;
    start_on_backend(v);
    return Voice{v.id};
}

template <class F> void each_voice_of(AssetKind kind, int id, F&& f)
{
    for (VoiceState& v : model().voices)
        if (v.id && v.kind == kind && v.asset == id) f(v);
}

void set_asset_gain(AssetKind kind, int id, double g, double seconds)
{
    Asset* a = audio_store::find(kind, id);
    if (!a) return;
    a->gain.set(sane_gain(g), seconds);
    // A gain set at once needs no tracking. If the asset is still listed from an earlier fade, the
    // next step drops it.
    if (a->gain.steps > 0) track_ramp(kind, id);
}

void set_asset_pitch(AssetKind kind, int id, double p)
{
    if (Asset* a = audio_store::find(kind, id)) a->pitch = sane_pitch(p);
}

bool asset_playing(AssetKind kind, int id)
{
    const Asset* a = audio_store::find(kind, id);
    // Paused voices count as playing, since they keep their slots.
    return a && a->voices > 0;
}

void stop_asset(AssetKind kind, int id)
{
    each_voice_of(kind, id, [](VoiceState& v) { end_voice(v, End::cut); });
}

double asset_gain(AssetKind kind, int id)
{
    const Asset* a = audio_store::find(kind, id);
    return a ? a->gain.value : 0;
}

/// Moves a voice on by one step; false when it has reached its end.
bool advance(VoiceState& v)
{
    // The gain ramp runs on while the voice is paused; only its position stands still.
    v.gain.advance();
    if (v.paused) return true;
    const Asset* a = asset_of(v);
    double pitch = sane_pitch(v.pitch * (a ? a->pitch : 1));
    v.position += pitch * audio_step_seconds;
    if (v.loop) {
        double end = loop_end_of(v);
        if (v.position >= end - end_tolerance) {
            double span = end - v.loop_start;
            // The overshoot is carried into the next round so that the loop keeps its time: in a
            // loop from 1 s to 3 s, 3.01 becomes 1.01. A span near zero skips `fmod`, whose result
            // for a zero divisor is NaN.
            v.position =
                span > end_tolerance ? v.loop_start + std::fmod(v.position - v.loop_start, span) : v.loop_start;
            // A position just short of the end passes the tolerance test, but `fmod` leaves it
            // where it is: with an end of 3 s, 2.99999995 comes back unchanged. It is then sent to
            // the loop start.
            if (v.position >= end - end_tolerance) v.position = v.loop_start;
        }
        return true;
    }
    return v.position < v.length - end_tolerance;
}

} // namespace

namespace audio_store {
void release_pcm(std::uint64_t serial) { model().backend->release_pcm(serial); }
} // namespace audio_store

// Moves everything on by one step. Group and asset gains go first, so that the mixes computed
// below all see the gains of this step.
void audio_step()
{
    Model& m = model();
    for (Ramp& g : m.groups) g.advance();
    auto& ramping = m.ramping_assets;
    // The predicate does the work as well: it advances the asset's gain, and drops the entry once
    // the target is reached or the asset is gone.
    std::erase_if(ramping, [](const std::pair<AssetKind, int>& k) {
        Asset* a = audio_store::find(k.first, k.second);
        return !a || !a->gain.advance();
    });
    for (VoiceState& v : m.voices) {
        if (!v.id) continue;
        if (!advance(v)) {
            end_voice(v, End::natural);
            continue;
        }
        VoiceMix mix = mix_of(v);
        // Changes to gain, pitch, pause, emitters and the listener only alter the model; they
        // reach the output here, at the next step.
        if (mix.gain != v.sent.gain || mix.pitch != v.sent.pitch || mix.pan != v.sent.pan ||
            mix.paused != v.sent.paused) {
            v.sent = mix;
            m.backend->set_mix(v.id, mix);
        }
    }
    m.backend->update();
}

Voice play_sound(Sound sound, const PlayOptions& options)
{
    return start_voice(AssetKind::sound, sound.id(), options, Place::plain, 0, 0, 0, {});
}

Voice play_sound_on(SoundEmitter emitter, Sound sound, const PlayOptions& options)
{
    // Checked up front because `mix_of` would place a voice without its emitter at the voice's own
    // 0, 0.
    if (!find_emitter(emitter.id)) return {};
    return start_voice(AssetKind::sound, sound.id(), options, Place::emitter, emitter.id, 0, 0, {});
}

Voice play_sound_at(Sound sound, double x, double y, const Falloff& falloff, const PlayOptions& options)
{
    return start_voice(AssetKind::sound, sound.id(), options, Place::point, 0, x, y, falloff);
}

Voice play_music(Music music, const PlayOptions& options)
{
    return start_voice(AssetKind::music, music.id(), options, Place::plain, 0, 0, 0, {});
}

bool is_playing(Voice voice) { return find_voice(voice) != nullptr; }

int sound_emitter_count()
{
    // Freed emitters stay in the list with id 0, so its size would count too many.
    int n = 0;
    for (const EmitterState& e : model().emitters) n += e.id != 0;
    return n;
}
bool is_playing(Sound sound) { return asset_playing(AssetKind::sound, sound.id()); }
bool is_playing(Music music) { return asset_playing(AssetKind::music, music.id()); }

void stop(Voice voice)
{
    if (VoiceState* v = find_voice(voice)) end_voice(*v, End::cut);
}
void stop(Sound sound) { stop_asset(AssetKind::sound, sound.id()); }
void stop(Music music) { stop_asset(AssetKind::music, music.id()); }

void stop_group(AudioGroup group)
{
    // Goes by the group the asset has now, not the one it had when the voice started.
    for (VoiceState& v : model().voices)
        if (v.id && group_of(v) == group) end_voice(v, End::cut);
}

void stop_all()
{
    for (VoiceState& v : model().voices)
        if (v.id) end_voice(v, End::cut);
}

void set_gain(Voice voice, double g, double seconds)
{
    // A new fade starts from the value reached so far. If a fade from 1 to 0 is turned round
    // halfway, it goes on from 0.5 without a jump.
    if (VoiceState* v = find_voice(voice)) v->gain.set(sane_gain(g), seconds);
}
void set_gain(Sound sound, double g, double seconds) { set_asset_gain(AssetKind::sound, sound.id(), g, seconds); }
void set_gain(Music music, double g, double seconds) { set_asset_gain(AssetKind::music, music.id(), g, seconds); }

void set_group_gain(AudioGroup group, double g, double seconds)
{
    // `count` is the size of the array, not a group, and would index past its end.
    if (group == AudioGroup::count) return;
    model().groups[static_cast<std::size_t>(group)].set(sane_gain(g), seconds);
}

double gain(Voice voice)
{
    const VoiceState* v = find_voice(voice);
    return v ? v->gain.value : 0;
}
double gain(Sound sound) { return asset_gain(AssetKind::sound, sound.id()); }
double gain(Music music) { return asset_gain(AssetKind::music, music.id()); }

double group_gain(AudioGroup group)
{
    return group == AudioGroup::count ? 0 : model().groups[static_cast<std::size_t>(group)].value;
}

void set_pitch(Voice voice, double p)
{
    if (VoiceState* v = find_voice(voice)) v->pitch = sane_pitch(p);
}
void set_pitch(Sound sound, double p) { set_asset_pitch(AssetKind::sound, sound.id(), p); }
void set_pitch(Music music, double p) { set_asset_pitch(AssetKind::music, music.id(), p); }

double pitch(Voice voice)
{
    const VoiceState* v = find_voice(voice);
    // The voice's own pitch, without that of its asset; `voice_mix` gives the two combined.
    return v ? v->pitch : 0;
}

double length(Voice voice)
{
    const VoiceState* v = find_voice(voice);
    return v ? v->length : 0;
}

double play_position(Voice voice)
{
    const VoiceState* v = find_voice(voice);
    return v ? v->position : 0;
}

void seek(Voice voice, double seconds)
{
    VoiceState* v = find_voice(voice);
    if (!v || !std::isfinite(seconds)) return;
    seconds = std::max(0.0, seconds);
    // Seeking an unlooped voice to its end or beyond ends it, and its handle no longer finds
    // anything.
    if (!v->loop && seconds >= v->length - end_tolerance) {
        end_voice(*v, End::cut);
        return;
    }
    double end = loop_end_of(*v);
    // The same folding as in `start_voice`: in a loop from 2 s to 5 s, 9 s becomes 2 + fmod(7, 3)
    // = 3 s.
    if (v->loop && seconds >= end) seconds = v->loop_start + std::fmod(seconds - v->loop_start, end - v->loop_start);
    v->position = seconds;
    model().backend->seek(v->id, seconds);
}

namespace {
// A voice with a stream keeps it and only gets new loop points, even if it could now be played
// from memory. `was_stream` must be what `wants_stream` said before the change.
void loop_changed(VoiceState& v, bool was_stream)
{
    if (v.stream)
        v.stream->set_loop(v.loop, v.loop_start, loop_end_of(v));
    else if (!was_stream || wants_stream(v))
        restart_on_backend(v); // a decoded sound changes between whole loops, no loop and a stream
}
} // namespace

void set_loop(Voice voice, bool loop)
{
    VoiceState* v = find_voice(voice);
    if (!v || v->loop == loop) return;
    bool was = wants_stream(*v);
    v->loop = loop;
    loop_changed(*v, was);
}

void set_loop_start(Voice voice, double seconds)
{
    VoiceState* v = find_voice(voice);
    if (!v || !std::isfinite(seconds)) return;
    bool was = wants_stream(*v);
    v->loop_start = std::clamp(seconds, 0.0, v->length);
    // A start at the very end would leave nothing to loop over.
    if (v->loop_start >= v->length - end_tolerance) v->loop_start = 0;
    loop_changed(*v, was);
}

void set_loop_end(Voice voice, double seconds)
{
    VoiceState* v = find_voice(voice);
    if (!v || !std::isfinite(seconds)) return;
    bool was = wants_stream(*v);
    // An end at or before the loop start is stored as given, and `loop_end_of` reads it as the
    // asset's end. With a start of 1 s and an end of 0.5 s, the loop runs from 1 s to the end.
    v->loop_end = std::clamp(seconds, 0.0, v->length);
    loop_changed(*v, was);
}

void pause(Voice voice)
{
    if (VoiceState* v = find_voice(voice)) v->paused = true;
}
void resume(Voice voice)
{
    if (VoiceState* v = find_voice(voice)) v->paused = false;
}
bool is_paused(Voice voice)
{
    const VoiceState* v = find_voice(voice);
    return v && v->paused;
}

void pause_all()
{
    for (VoiceState& v : model().voices)
        if (v.id) v.paused = true;
}

void resume_all()
{
    // This also resumes voices that were paused one by one.
    for (VoiceState& v : model().voices)
        if (v.id) v.paused = false;
}

void set_voice_limit(int voices)
{
    Model& m = model();
    m.limit = std::clamp(voices, 1, max_voices);
    // No voice can outrank the highest int, so this always gets down to the limit, which
    // `start_voice` counts on.
    make_room(m.limit, std::numeric_limits<int>::max());
}

int voice_limit() { return model().limit; }
int voice_count() { return model().active; }

SoundEmitter create_emitter(const Falloff& falloff)
{
    Model& m = model();
    std::uint32_t slot;
    if (!m.free_emitters.empty()) {
        slot = m.free_emitters.back();
        m.free_emitters.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(m.emitters.size());
        // Growing the list may move its entries, so a pointer from `find_emitter` must not be kept
        // across this call.
        m.emitters.emplace_back();
    }
    EmitterState& e = m.emitters[slot];
    e = EmitterState{};
    // The serial in the high bits makes a reused slot differ from its earlier emitters: slot 0
    // with serial 2 has the id (2 << 32) | 1, and handles from serial 1 no longer match.
    e.id = (++m.emitter_serial << 32) | (slot + 1);
    e.falloff = falloff;
    return SoundEmitter{e.id};
}

void free_emitter(SoundEmitter emitter)
{
    EmitterState* e = find_emitter(emitter.id);
    if (!e) return;
    Model& m = model();
    // The voices and the slot number are both found through the emitter's id, so it is cleared
    // last.
    for (VoiceState& v : m.voices)
        if (v.id && v.place == Place::emitter && v.emitter == e->id) end_voice(v, End::cut);
    m.free_emitters.push_back(static_cast<std::uint32_t>((e->id & 0xffffffffu) - 1));
    e->id = 0;
}

bool emitter_exists(SoundEmitter emitter) { return find_emitter(emitter.id) != nullptr; }

void set_emitter_position(SoundEmitter emitter, double x, double y)
{
    if (EmitterState* e = find_emitter(emitter.id)) {
        e->x = x;
        e->y = y;
    }
}

void set_emitter_falloff(SoundEmitter emitter, const Falloff& falloff)
{
    if (EmitterState* e = find_emitter(emitter.id)) e->falloff = falloff;
}

void set_emitter_gain(SoundEmitter emitter, double g)
{
    if (EmitterState* e = find_emitter(emitter.id)) e->gain = sane_gain(g);
}

void set_listener(double x, double y)
{
    model().listener_x = x;
    model().listener_y = y;
}

void set_panning(const Panning& panning) { model().panning = panning; }

VoiceMix voice_mix(Voice voice)
{
    const VoiceState* v = find_voice(voice);
    // Computed afresh, so it shows changes that the output has yet to receive.
    return v ? mix_of(*v) : VoiceMix{};
}

// Returns to the default state but keeps the output and the loaded assets. The serials run on, so
// handles from before the reset cannot match new voices or emitters.
void reset_audio()
{
    Model& m = model();
    stop_all();
    m.emitters.clear();
    m.free_emitters.clear();
    for (Ramp& g : m.groups) g = Ramp{};
    m.ramping_assets.clear();
    m.listener_x = m.listener_y = 0;
    m.panning = Panning{};
    m.limit = default_voice_limit;
    for (auto& s : audio_store::sounds()) {
        s.gain = Ramp{};
        s.pitch = 1;
    }
    for (auto& s : audio_store::music()) {
        s.gain = Ramp{};
        s.pitch = 1;
    }
}

// Playing voices survive the change: they are stopped on the old output and started on the new one
// with the same ids, at the positions they have reached. A null pointer selects the silent output.
void set_audio_backend(std::unique_ptr<AudioBackend> backend)
{
    Model& m = model();
    for (VoiceState& v : m.voices)
        if (v.id) m.backend->stop(v.id);
    m.backend.reset(); // the old output lets go of its device before the new one plays
    m.backend = backend ? std::move(backend) : std::make_unique<NullBackend>();
    for (VoiceState& v : m.voices)
        if (v.id) start_on_backend(v);
}

} // namespace rt

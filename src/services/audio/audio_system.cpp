/*
 * Plays the entries of the sound table, each on a source of its own or, with UsePooling2, on one
 * from a shared pool. Play by name looks the entry up and passes it to the other overload, which
 * takes a source, sets it up afresh and starts it. Pooled plays and repeats leave a FollowUp task
 * behind that waits for the end. The entry and its tasks share one Playback, through which Stop
 * reaches repeats still to come.
 */
#include "services/audio/audio_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/async/scheduler.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/helpers/game_object_extensions.h"
#include "foundation/state/infra_state.h"

namespace {

/// The pitch factor of one semitone.
constexpr float semitone_base = 1.059463f;
/// The steps of the scale, in semitones.
constexpr std::array fulltones = {0, 2, 3, 5, 7, 8, 10, 12};
constexpr int kScaleSteps = fulltones.size();
constexpr int kSemitonesPerOctave = 12;
constexpr double kReverseMarginSec = 0.1;

/// A random factor within half of `variance` from 1.
float Spread(float variance) {
    // A variance of 0.2 gives a factor between 0.9 and 1.1.
    return variance > 0 ? 1 + Random::Range(-variance / 2, variance / 2) : 1;
}

// Adds the entry's fixed transposition to one tone, chosen in this order: the caller's step, a
// random scale step, a random semitone, none. An offset of -3 takes step 3, which is 5 semitones,
// and negates it; with full_tone 2, worth 3 semitones, the result is -2. Offsets wrap after 8
// steps, so 8 transposes by nothing.
int Semitones(const SoundConfig& sound, std::optional<int> fullTone) {
    const int offset = sound.fulltones_offset;
    const int transposition = fulltones[std::abs(offset % kScaleSteps)] * (offset < 0 ? -1 : 1);
    if (fullTone) return transposition + fulltones[std::clamp(*fullTone, 0, kScaleSteps - 1)];
    if (sound.PitchRandomFullTones) return transposition + fulltones[Random::Range(0, kScaleSteps)];
    if (sound.PitchRandomSemiTones) return transposition + Random::Range(0, kSemitonesPerOctave);
    return transposition;
}

const AudioClip& DrawClip(const SoundConfig& sound) {
    // A fixed clip wins over the list; with neither, the unset clip itself is returned.
    if (sound.clip || sound.clips.empty()) return sound.clip;
    return sound.clips[Random::Range(0, static_cast<int>(sound.clips.size()))];
}

// Null for a missing entry, for one that never got a source, and for a pooled one whose source has
// gone back.
AudioSource* SourceOf(const SoundConfig* sound) {
    return sound && sound->playback ? sound->playback->source.Get() : nullptr;
}

}  // namespace

void AudioSystem::SingletonAwake() {
    // Has to run first, since it removes all children, among them the sources created below.
    Cleanup();
    for (SoundConfig& sound : sounds) {
        // Pooled entries wait for their first play, as their sources are made on demand.
        if (!sound.UsePooling2) TakeSource(sound);
    }
    SetUpMusic();
}

void AudioSystem::Cleanup() {
    GameObjectExtensions::ClearChildren(GetObject());
    pool_.clear();
}

bool AudioSystem::SoundsEnabled() {
    return InfraState::Instance().AudioEnabled.Value();
}

void AudioSystem::Play(std::string_view sound, const PlayOptions& options) {
    if (!TryInstance() || !SoundsEnabled()) return;
    if (SoundConfig* entry = GetSound(sound)) Play(*entry, options);
}

void AudioSystem::Play(SoundConfig& sound, const PlayOptions& options) {
    AudioSystem* system = TryInstance();
    if (!system) return;

    AudioSource& source = system->TakeSource(sound);
    source.clip = DrawClip(sound);
    source.loop = sound.loop;
    source.output = system->SoundsMixerGroup;
    source.spatial = options.pos.has_value();
    if (options.pos) source.GetObject().SetPosition(*options.pos);
    source.volume = options.volume * sound.volume * Spread(sound.volumeVariance);
    // Twelve semitones give a factor of about 2, an octave up.
    const float tone = std::pow(semitone_base, static_cast<float>(Semitones(sound, options.full_tone)));
    source.pitch = options.pitch * sound.pitch * tone * Spread(sound.pitchVariance);
    source.Play();

    // Clears an earlier Stop, which would otherwise suppress the repeats of this play.
    sound.playback->stopRequested = false;
    // A single play on a dedicated source needs no follow-up: there is nothing to give back or
    // repeat.
    if (sound.UsePooling2 || options.repeat >= 2) system->FollowUp(sound, source, options).Forget();
}

void AudioSystem::Stop(std::string_view sound) {
    const SoundConfig* entry = GetSound(sound);
    if (AudioSource* source = SourceOf(entry)) {
        source->Stop();
        // Without this, FollowUp would take the silence for a normal end and start the next
        // repeat.
        entry->playback->stopRequested = true;
    }
}

void AudioSystem::StopAllSounds() {
    if (!TryInstance()) return;
    for (const SoundConfig& sound : instance().sounds) {
        if (AudioSource* source = SourceOf(&sound)) source->Stop();
    }
}

void AudioSystem::PlayInReverse(std::string_view name) {
    if (!TryInstance() || !SoundsEnabled()) return;
    if (AudioSource* source = SourceOf(GetSound(name))) instance().PlayBackwards(source).Forget();
}

SoundConfig* AudioSystem::GetSound(std::string_view name) {
    if (!TryInstance()) return nullptr;
    auto& table = instance().sounds;
    const auto entry = std::ranges::find(table, name, &SoundConfig::name);
    if (entry != table.end()) return &*entry;
    DebugX::LogWarning(fmt::format("Sound: {} not found!", name));
    return nullptr;
}

void AudioSystem::ReplaceSound(std::string_view name, SoundConfig sc) {
    SoundConfig* entry = GetSound(name);
    if (!entry) return;
    sc.name = entry->name;
    // Themes replace their sounds at every level, so a dedicated source is handed on rather than left behind.
    const bool sameKind = sc.UsePooling2 == entry->UsePooling2;
    AudioSource* dedicated = entry->UsePooling2 ? nullptr : SourceOf(entry);
    if (dedicated && !sameKind) dedicated->GetObject().Destroy();
    // Sharing the old Playback lets Stop on the new entry still end repeats begun under the old
    // one.
    sc.playback = sameKind ? entry->playback : nullptr;
    *entry = std::move(sc);
    if (!entry->UsePooling2) instance().TakeSource(*entry);
}

AudioSource& AudioSystem::CreateSource() {
    auto& source = GetObject().AddChild("Source").Add<AudioSource>();
    source.minDistance = MinDistance;
    source.maxDistance = MaxDistance;
    return source;
}

AudioSource& AudioSystem::TakeSource(SoundConfig& sound) {
    if (!sound.playback) sound.playback = std::make_shared<SoundConfig::Playback>();
    Ref<AudioSource>& source = sound.playback->source;
    if (sound.UsePooling2) {
        // The pool grows only when no source is disabled; enabling the one found marks it as
        // taken.
        const auto free = std::ranges::find_if(pool_, [](const auto& pooled) { return !pooled->Enabled(); });
        source = free != pool_.end() ? *free : pool_.emplace_back(CreateSource());
        source->SetEnabled(true);
    } else if (!source) {
        source = CreateSource();
        source->clip = sound.clip;
    }
    return *source;
}

// Works on copies, so that the task doesn't depend on a table entry that ReplaceSound may
// overwrite. The copied entry still points to the shared Playback.
Task<> AudioSystem::FollowUp(SoundConfig sound, Ref<AudioSource> source, PlayOptions options) {
    co_await EndWith(*source);
    while (source->IsPlaying()) co_await NextFrame();

    if (sound.UsePooling2) {
        source->SetEnabled(false);
        // Another sound may take it now, which stopping this one must not cut off.
        if (sound.playback->source == source) sound.playback->source = nullptr;
    }
    // With repeat 3, the count drops to 2 and then 1, each starting another play, which makes
    // three in all.
    if (--options.repeat >= 1 && !sound.playback->stopRequested) Play(sound, options);
}

Task<> AudioSystem::PlayBackwards(Ref<AudioSource> source) {
    co_await EndWith(*source);
    const double length = source->clip.Length();
    // A pitch of -1 runs the clip backwards at normal speed, so it starts at its end and takes its
    // full length: a clip of 2 seconds is given 2.1.
    const float pitch = std::exchange(source->pitch, -1.0f);
    source->Play(length);
    co_await DelayUnscaled(length + kReverseMarginSec);

    // A play that came in between has set a pitch of its own.
    if (source->pitch >= 0) co_return;
    source->pitch = std::abs(pitch);
    source->Stop();
}

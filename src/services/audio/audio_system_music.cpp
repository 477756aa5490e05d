/*
 * Runs all music through one source and fades between tracks. AutoPlayMusic leads to
 * PlayGeneralMusic or ChangeCategory, and both end in PlayMusic, which loads the clip at its saved
 * position and fades it in. As tasks can overlap, two counters settle which one goes on: a fade
 * gives up once latestFade_ has moved on, a change of category once latestRequest_ has.
 * currentMusicConfig_ is the track last asked for, loadedTrack_ the one whose clip is on the
 * source.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/rc_base.h"
#include "engine/async/scheduler.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "foundation/diagnostics/debug_x.h"
#include "foundation/state/infra_state.h"
#include "foundation/storage/json_optional.h"
#include "services/analytics/vantrel_analytics.h"
#include "services/audio/audio_system.h"

namespace {

/// As `music_name`, silences the general category.
constexpr char kNoMusic[] = "_none";

// A track that is fading out doesn't count as running, so PlayMusic can start it again in the
// middle of the fade.
bool IsRunning(const MusicConfig* track) {
    return track && (track->state == MusicState::Starting || track->state == MusicState::Playing);
}

}  // namespace

bool AudioSystem::MusicEnabled() {
    return InfraState::Instance().MusicEnabled.Value();
}

float AudioSystem::MusicVolume() const {
    return MusicSource->volume;
}

void AudioSystem::SetMusicVolume(float volume) {
    MusicSource->volume = volume;
}

void AudioSystem::SetUpMusic() {
    // A source assigned beforehand keeps its own loop, volume and output.
    if (!MusicSource) {
        MusicSource = CreateSource();
        MusicSource->loop = true;
        MusicSource->volume = RCBase::conf().music_volume;
        MusicSource->output = MusicMixerGroup;
    }
    InfraState::Instance().MusicEnabled.OnChange.Subscribe(
        *this, [this](bool previous, bool current) { MusicEnabledOnOnChange(previous, current); });
}

MusicConfig* AudioSystem::TryGetMusic(std::string_view name) {
    const auto track = std::ranges::find(music, name, [](const MusicConfig& mc) { return mc.clip.Name(); });
    if (track != music.end()) return &*track;
    DebugX::LogWarning(fmt::format("Music: {} not found!", name));
    return nullptr;
}

void AudioSystem::AutoPlayMusic(std::string category) {
    AudioSystem* system = TryInstance();
    if (!system) return;
    // General music goes straight to PlayMusic, without waiting for a fade-out. Another category
    // is ignored while it is the current one; with none current, the comparison holds and the
    // change goes ahead.
    if (category == ALL) {
        system->PlayGeneralMusic();
    } else if (category != system->currentlyPlayingCategory_) {
        system->ChangeCategory(std::move(category)).Forget();
    }
}

Task<> AudioSystem::StopMusic() {
    return TryInstance() ? instance().FadeOut() : Task<>();
}

void AudioSystem::PlayMusic(MusicConfig& mc) {
    if (!MusicEnabled()) return;
    // Makes a change of category that is still waiting for its fade-out give way to this track.
    ++latestRequest_;
    currentMusicConfig_ = &mc;
    if (IsRunning(&mc)) return;

    // The track that this one cuts off must be able to start again later.
    if (IsRunning(loadedTrack_)) loadedTrack_->lastPosition = static_cast<float>(MusicSource->Position());
    // Comes before FadeIn sets Starting, because the loaded track may be this very one, caught
    // while stopping.
    if (loadedTrack_) loadedTrack_->state = MusicState::Stopped;
    loadedTrack_ = &mc;
    MusicSource->clip = mc.clip;
    MusicSource->Play(mc.lastPosition);
    FadeIn(&mc).Forget();
}

void AudioSystem::PlayGeneralMusic() {
    currentMusicConfig_ = nullptr;
    if (RCBase::conf().music_name == kNoMusic) return;
    MusicConfig* track = ChooseGeneralTrack();
    if (!track) return;
    mcDict_[ALL] = track;
    PlayMusic(*track);
    // Recorded even while music is off and PlayMusic has returned at once, so that switching it on
    // finds the track to start.
    currentlyPlayingCategory_ = ALL;
}

// Tries the stored name, then the configured one, then a random draw. A stored name that matches
// no track is cleared. Only a drawn track is stored, so later calls return to it.
MusicConfig* AudioSystem::ChooseGeneralTrack() {
    auto& storedName = InfraState::Instance().MusicName;
    if (const std::string name = storedName.Value().value_or(""); !name.empty()) {
        if (MusicConfig* stored = TryGetMusic(name)) return stored;
        storedName.SetValue(std::nullopt);
    }
    if (const std::string& name = RCBase::conf().music_name; !name.empty()) {
        if (MusicConfig* configured = TryGetMusic(name)) return configured;
    }
    if (music.empty()) DebugX::LogWarning("no music files");
    MusicConfig* drawn = DrawTrack(ALL);
    if (!drawn || !drawn->clip) return nullptr;
    storedName.SetValue(drawn->clip.Name());
    return drawn;
}

MusicConfig* AudioSystem::DrawTrack(std::string_view category) {
    std::vector<MusicConfig*> tracks;
    for (MusicConfig& track : music) {
        if (track.category == category) tracks.push_back(&track);
    }
    return tracks.empty() ? nullptr : tracks[Random::Range(0, static_cast<int>(tracks.size()))];
}

Task<> AudioSystem::ChangeCategory(std::string category) {
    const int request = ++latestRequest_;
    co_await FadeOut();
    // If "game" is asked for while "lobby" still waits for the fade, the counter has moved on and
    // the "lobby" request ends here.
    if (request != latestRequest_) co_return;

    // The reference writes the draw back into the map, so the category keeps it. A null result is
    // drawn anew on the next request.
    MusicConfig*& track = mcDict_[category];
    if (!track) track = DrawTrack(category);
    if (track) PlayMusic(*track);
    currentlyPlayingCategory_ = std::move(category);
}

Task<> AudioSystem::FadeIn(MusicConfig* track) {
    track->state = MusicState::Starting;
    // An overtaken fade leaves the state to whatever took over.
    if (co_await FadeMusic(1, MusicFadeInDuration)) track->state = MusicState::Playing;
}

Task<> AudioSystem::FadeOut() {
    MusicConfig* track = currentMusicConfig_;
    if (!MusicEnabled() || !IsRunning(track)) co_return;
    currentlyPlayingCategory_.reset();
    // Saved before the fade, so the track later resumes from where the fade began.
    track->lastPosition = static_cast<float>(MusicSource->Position());
    track->state = MusicState::Stopping;

    // A source that isn't playing gets a fade of 0 seconds, which sets the volume at once. When
    // another fade takes over, returning here keeps Stop from cutting off the new track.
    if (!co_await FadeMusic(0, MusicSource->IsPlaying() ? MusicFadeOutDuration : 0)) co_return;
    MusicSource->Stop();
    track->state = MusicState::Stopped;
}

// Starts from the present volume, so a fade that overtakes another continues without a jump. Going
// from 1 to 0 in 0.5 seconds, the volume is 0.5 after 0.25 seconds. With 0 seconds the loop, and
// its division, is skipped.
Task<bool> AudioSystem::FadeMusic(float volume, float seconds) {
    const int fade = ++latestFade_;
    const float from = MusicVolume();
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        SetMusicVolume(std::lerp(from, volume, elapsed / seconds));
        co_await NextFrame();
        if (fade != latestFade_) co_return false;
    }
    // The last step of the loop falls short of the target, so it is set exactly here.
    SetMusicVolume(volume);
    co_return true;
}

void AudioSystem::MusicEnabledOnOnChange(bool previous, bool current) {
    // Each direction is reported once per audio system; a call without a real change doesn't use
    // up the report.
    bool& reported = current ? musicEnabledBeaconSent_ : musicDisabledBeaconSent_;
    if (previous != current && !std::exchange(reported, true)) {
        VantrelAnalytics::Info(
            "special.music_set",
            {{"defval", RCBase::conf().music_on_default},
             {"is_on", current},
             {"name", OrNull(InfraState::Instance().MusicName.Value())},
             {"genre", currentMusicConfig_ ? Json(currentMusicConfig_->category) : Json()}});
    }
    if (!current) {
        MusicSource->Pause();
        return;
    }
    // The game may have moved on to another category while the music was off.
    MusicConfig* wanted = currentlyPlayingCategory_ ? mcDict_[*currentlyPlayingCategory_] : loadedTrack_;
    // A track still marked as running was only paused and picks up where it was. Any other track
    // of the current category goes through PlayMusic, which replaces the paused one.
    if (IsRunning(wanted)) {
        MusicSource->Resume();
    } else if (wanted && currentlyPlayingCategory_) {
        PlayMusic(*wanted);
    }
}

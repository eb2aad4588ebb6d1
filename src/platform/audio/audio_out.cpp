// OpenAL Soft behind AudioOut: one OpenAL source per sound source that has
// played, clip buffers shared by resource name, music streamed.
//
// Sections: device and loopback set-up; clip buffers; mirroring one
// source; the frame's sync and the loopback render.
#include "platform/audio/audio_out.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <unordered_map>

#include "platform/audio/music_stream.h"
#include "platform/log.h"

namespace tl::audio {

namespace {

// One sound source's voice on the device.
struct Voice {
    ALuint source = 0;
    const SoundClip* clip = nullptr;
    uint32_t playCount = 0;
    bool playing = false;
    bool paused = false;
    bool seen = false;
    bool held = false;  // paused by the back end while the window is away
    std::unique_ptr<MusicStream> stream;
    bool silent = false;  // bound to a clip with no file (yet)
    // What the source was last given: set again only when it changes (in
    // a browser a new pitch reschedules the sound's buffers).
    float gain = -1, pitch = -1;
    int looping = -1;
};

// What a clip's resource name plays from: a decoded buffer or a music file.
struct ClipData {
    ALuint buffer = 0;
    std::filesystem::path musicFile;
};

// A one-shot the game lets go of this close to its end rings out.
constexpr float kLetRingSeconds = 0.1f;
// A source picked up already well into its clip (music carried across
// scenes) starts where it is; a fresh start always starts at the top.
constexpr float kResumeFromSeconds = 0.25f;

// While it lives, stderr goes nowhere: looking for a device, OpenAL and
// ALSA print a dozen lines on a machine without one, and ours says it all.
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~QuietStderr() {
        std::fflush(stderr);
        if (saved_ >= 0) {
            dup2(saved_, STDERR_FILENO);
            close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

}  // namespace

struct AudioOut::Impl {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    int rate = 0;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;  // loopback only
    std::map<std::string, ClipData> clips;
    std::unordered_map<const SoundSource*, Voice> voices;

    ~Impl();
    void MakeCurrent() const { alcMakeContextCurrent(context); }
    const ClipData& DataFor(ResourceLoader& resources, const SoundClip& clip);
    void Bind(ResourceLoader& resources, Voice& v, const SoundSource& s);
    void Start(Voice& v, const SoundSource& s);
    void Release(Voice& v);
    bool NearEnd(const Voice& v) const;
    void Mirror(ResourceLoader& resources, const SoundSource& s);
    void HoldPlaying();
    void PlayHeld();
};

// --- Device and loopback set-up ---------------------------------------------

AudioOut::AudioOut(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
AudioOut::~AudioOut() = default;

AudioOut::Impl::~Impl() {
    if (context) {
        MakeCurrent();
        for (auto& [source, v] : voices) Release(v);
        voices.clear();
        for (auto& [name, data] : clips)
            if (data.buffer) alDeleteBuffers(1, &data.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
}

std::unique_ptr<AudioOut> AudioOut::OpenDevice() {
    auto impl = std::make_unique<Impl>();
    {
        QuietStderr quiet;
        impl->device = alcOpenDevice(nullptr);
    }
    if (!impl->device) {
        LogProblem("no audio device found; the game runs without sound");
        return nullptr;
    }
    impl->context = alcCreateContext(impl->device, nullptr);
    if (!impl->context) {
        Log("The audio device would not start: the game runs silent");
        return nullptr;
    }
    ALCint rate = 0;
    alcGetIntegerv(impl->device, ALC_FREQUENCY, 1, &rate);
    impl->rate = rate;
    return std::unique_ptr<AudioOut>(new AudioOut(std::move(impl)));
}

std::unique_ptr<AudioOut> AudioOut::OpenLoopback(int sampleRate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        Log("OpenAL has no loopback device (ALC_SOFT_loopback)");
        return nullptr;
    }
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto impl = std::make_unique<Impl>();
    impl->renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    impl->device = open ? open(nullptr) : nullptr;
    if (!impl->device || !impl->renderSamples) {
        Log("The OpenAL loopback device would not open");
        return nullptr;
    }
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, sampleRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
    impl->context = alcCreateContext(impl->device, attributes);
    if (!impl->context) {
        Log("The OpenAL loopback device would not start");
        return nullptr;
    }
    impl->rate = sampleRate;
    return std::unique_ptr<AudioOut>(new AudioOut(std::move(impl)));
}

int AudioOut::SampleRate() const { return impl_->rate; }
size_t AudioOut::VoiceCount() const { return impl_->voices.size(); }

// --- Clip buffers --------------------------------------------------------------

const ClipData& AudioOut::Impl::DataFor(ResourceLoader& resources, const SoundClip& clip) {
    if (auto it = clips.find(clip.name); it != clips.end()) return it->second;
    ClipData& data = clips[clip.name];
    if (auto wav = resources.Resolve(clip.name, {".wav"})) {
        SoundClip decoded;
        auto bytes = ReadFileBytes(*wav);
        if (bytes && DecodeWav(*bytes, decoded) && (decoded.channels == 1 || decoded.channels == 2)) {
            alGenBuffers(1, &data.buffer);
            alBufferData(data.buffer, decoded.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                         decoded.samples.data(), static_cast<ALsizei>(decoded.samples.size() * 2),
                         decoded.sampleRate);
        } else {
            Log("Sound could not be decoded: " + wav->string());
        }
    } else if (auto ogg = resources.Resolve(clip.name, {".ogg"})) {
        data.musicFile = *ogg;
    } else {
        // Neither (yet: the browser's page fetches the music after its
        // first frame): silence now, looked for again the next time.
        clips.erase(clip.name);
        static const ClipData kSilence;
        return kSilence;
    }
    return data;
}

// --- Mirroring one source ------------------------------------------------------

void AudioOut::Impl::Bind(ResourceLoader& resources, Voice& v, const SoundSource& s) {
    alSourceStop(v.source);
    if (v.stream) v.stream->Detach(v.source);
    v.stream.reset();
    alSourcei(v.source, AL_BUFFER, 0);
    const ClipData& data = DataFor(resources, *s.clip);
    if (data.buffer) {
        alSourcei(v.source, AL_BUFFER, static_cast<ALint>(data.buffer));
    } else if (!data.musicFile.empty()) {
        v.stream = MusicStream::Open(data.musicFile);
        if (!v.stream) Log("Music could not be opened: " + data.musicFile.string());
    }
    v.clip = s.clip.get();
    v.silent = !data.buffer && !v.stream;
    v.playing = v.paused = false;
}

// Rewound rather than stopped: a stopped source counts its whole queue
// as played, and the browser's OpenAL throws when such a source seeks.
void AudioOut::Impl::Start(Voice& v, const SoundSource& s) {
    alSourceRewind(v.source);
    const float from = s.Time() > kResumeFromSeconds ? s.Time() : 0;
    if (v.stream) {
        v.stream->Detach(v.source);
        v.stream->Start(v.source, from, s.loop);
    } else if (from > 0) {
        alSourcef(v.source, AL_SEC_OFFSET, from);
    }
    alSourcePlay(v.source);
}

void AudioOut::Impl::Release(Voice& v) {
    alSourceStop(v.source);
    if (v.stream) v.stream->Detach(v.source);
    v.stream.reset();
    alDeleteSources(1, &v.source);
    v.source = 0;
}

bool AudioOut::Impl::NearEnd(const Voice& v) const {
    ALint state = 0, buffer = 0, bytes = 0, channels = 1, frequency = 1;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING || v.stream) return false;
    ALfloat at = 0;
    alGetSourcef(v.source, AL_SEC_OFFSET, &at);
    alGetSourcei(v.source, AL_BUFFER, &buffer);
    alGetBufferi(static_cast<ALuint>(buffer), AL_SIZE, &bytes);
    alGetBufferi(static_cast<ALuint>(buffer), AL_CHANNELS, &channels);
    alGetBufferi(static_cast<ALuint>(buffer), AL_FREQUENCY, &frequency);
    const float length = static_cast<float>(bytes) / static_cast<float>(2 * std::max(channels, 1) * std::max(frequency, 1));
    return length - at < kLetRingSeconds;
}

void AudioOut::Impl::Mirror(ResourceLoader& resources, const SoundSource& s) {
    if (!s.clip) return;
    auto it = voices.find(&s);
    if (it == voices.end()) {
        if (!s.IsPlaying()) return;  // a voice is made the first time a source plays
        it = voices.emplace(&s, Voice{}).first;
        alGenSources(1, &it->second.source);
        // The game scales distant sounds itself: every voice plays flat, centred.
        alSourcei(it->second.source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(it->second.source, AL_ROLLOFF_FACTOR, 0);
    }
    Voice& v = it->second;
    v.seen = true;
    const bool restarted = s.PlayCount() != v.playCount;
    // A clip whose file came after it was bound (the browser fetches the
    // sounds after its first frame) is looked for again at each new play.
    if (v.clip != s.clip.get() || (v.silent && restarted)) Bind(resources, v, s);
    const float gain = s.mute ? 0.0f : std::clamp(s.volume, 0.0f, 1.0f), pitch = std::clamp(s.pitch, 0.05f, 4.0f);
    if (gain != v.gain) alSourcef(v.source, AL_GAIN, v.gain = gain);
    if (pitch != v.pitch) alSourcef(v.source, AL_PITCH, v.pitch = pitch);
    const int looping = s.loop ? AL_TRUE : AL_FALSE;
    if (!v.stream && looping != v.looping) alSourcei(v.source, AL_LOOPING, v.looping = looping);

    if (s.IsPlaying()) {
        if (v.paused && !restarted) {
            alSourcePlay(v.source);  // unpaused: carries on where it was
        } else if (!v.playing || restarted) {
            Start(v, s);
        } else if (v.stream) {
            v.stream->Refill(v.source, s.loop);
            ALint state = 0;
            alGetSourcei(v.source, AL_SOURCE_STATE, &state);
            if (state == AL_STOPPED && !v.stream->Ended()) alSourcePlay(v.source);  // caught up after a stall
        }
    } else if (v.playing) {
        if (s.IsPaused())
            alSourcePause(v.source);
        else if (s.loop || !NearEnd(v))
            alSourceStop(v.source);
    }
    v.playing = s.IsPlaying();
    v.paused = s.IsPaused();
    v.playCount = s.PlayCount();
}

// --- The frame's sync and the loopback render ---------------------------------------

// Every voice sounding now pauses where it is, to carry on when the
// window comes back; the game's own pauses stay the game's.
void AudioOut::Impl::HoldPlaying() {
    for (auto& [source, v] : voices) {
        ALint state = 0;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) continue;
        alSourcePause(v.source);
        v.held = true;
    }
}

void AudioOut::Impl::PlayHeld() {
    for (auto& [source, v] : voices) {
        if (!v.held) continue;
        v.held = false;
        // Only what the game still has sounding: a pause it made meanwhile stays.
        if (v.playing && !v.paused) alSourcePlay(v.source);
    }
}

void AudioOut::Sync(Engine& engine) {
    impl_->MakeCurrent();
    // An unfocused or minimised window is silent until it comes back.
    const bool away = !engine.input.Focused();
    if (!away) impl_->PlayHeld();
    alListenerf(AL_GAIN, std::clamp(engine.masterVolume / 100.0f, 0.0f, 1.0f));
    for (auto& [source, v] : impl_->voices) v.seen = false;
    auto mirror = [&](SceneNode& n) {
        if (n.sound) impl_->Mirror(engine.resources, *n.sound);
    };
    engine.PersistentScene().ForEachNode(mirror);
    engine.CurrentScene().ForEachNode(mirror);
    // A source that is gone (its scene or node destroyed) falls silent.
    for (auto it = impl_->voices.begin(); it != impl_->voices.end();) {
        if (it->second.seen) {
            ++it;
        } else {
            impl_->Release(it->second);
            it = impl_->voices.erase(it);
        }
    }
    if (away) impl_->HoldPlaying();
}

std::vector<float> AudioOut::Render(int frames) {
    if (!impl_->renderSamples || frames <= 0) return {};
    impl_->MakeCurrent();
    std::vector<float> mix(static_cast<size_t>(frames) * 2);
    impl_->renderSamples(impl_->device, mix.data(), frames);
    return mix;
}

}  // namespace tl::audio

/*
 * Plays sounds by lending them OpenAL sources, which are kept in slots. Init lists and probes the
 * devices, opens the first one and makes its context current. From then on Command turns a sound
 * handle into a slot and hands the work to Play, StopSource, StreamUpdate or ApplyRolloff. These
 * helpers take no lock themselves and rely on the m_lock that Command holds. The sound in a slot
 * is the handle that occupies it, and a source of 0 means that the slot has none. Music has a slot
 * of its own, which a stop does not give up.
 */
#include "audio/OpenALDevice.h"

#include "audio/OpenALSound.h"
#include "audio/VorbisFileLibrary.h"
#include "platform/win32/DebugOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
ALCdevice* AsDevice(void* device)
{
    return static_cast<ALCdevice*>(device);
}

ALCcontext* AsContext(void* context)
{
    return static_cast<ALCcontext*>(context);
}

// Play writes this text to the debug output. A code that is not listed gives an empty text, never
// null.
const char* ErrorText(ALenum error)
{
    switch (error)
    {
    case AL_INVALID_NAME:
        return "OAL: invalid name";
    case AL_INVALID_ENUM:
        return "OAL: invalid enum";
    case AL_INVALID_VALUE:
        return "OAL: invalid value";
    case AL_INVALID_OPERATION:
        return "OAL: invalid operation";
    case AL_OUT_OF_MEMORY:
        return "OAL: out of memory";
    default:
        return "";
    }
}

// Walks a list of names separated by zero characters and ended by an empty name.
std::vector<std::string> SplitNameList(const ALCchar* list)
{
    // A null list gives no names. For "ab", zero, "c", zero, zero, the first step is 3 characters,
    // to "c", and the next one is 2, to the empty name that ends the walk.
    std::vector<std::string> names;
    while (list && *list)
    {
        names.emplace_back(list);
        list += std::strlen(list) + 1;
    }
    return names;
}

using PauseFunction = void(ALC_APIENTRY*)(ALCdevice*);
} // namespace

OpenALDevice::OpenALDevice()
{
    StartThread();
}

OpenALDevice::~OpenALDevice()
{
    // The thread goes first, then the sounds, the context and the device.
    StopThread();
    ReleaseSoundsAndSources();
    Shutdown();
    // The library goes last because OggFile::Close calls into it to clear a decoder, so the sounds
    // have to be gone before it is unloaded.
    VorbisFileLibrary::Instance().Unload();
}

// Probe depends on the order of this table: the entries from 6 are the EAX versions and those from
// 10 their emulated forms. A new name must not shift them. An index outside 0 to 14 gives an empty
// name.
const char* OpenALDevice::ExtensionName(int32_t index)
{
    static constexpr const char* kNames[] = {"ALC_ENUMERATION_EXT",
                                             "ALC_EXT_CAPTURE",
                                             "ALC_EXT_EFX",
                                             "AL_EXT_OFFSET",
                                             "AL_EXT_LINEAR_DISTANCE",
                                             "AL_EXT_EXPONENT_DISTANCE",
                                             "EAX2.0",
                                             "EAX3.0",
                                             "EAX4.0",
                                             "EAX5.0",
                                             "EAX2.0Emulated",
                                             "EAX3.0Emulated",
                                             "EAX4.0Emulated",
                                             "EAX5.0Emulated",
                                             "EAX-RAM"};
    if (index < 0 || index >= static_cast<int32_t>(std::size(kNames)))
    {
        return "";
    }
    return kNames[index];
}

// Rebuilds the device list from nothing and then probes each entry. Both the fallback and the
// probe end with no context current, so Init runs this before it makes its own context current.
void OpenALDevice::Enumerate()
{
    m_devices.clear();
    if (alcIsExtensionPresent(nullptr, "ALC_ENUMERATION_EXT"))
    {
        // The full list names the real outputs (OpenAL Soft's plain list gives one
        // generic name); it is used when the library offers it.
        const bool all = alcIsExtensionPresent(nullptr, "ALC_ENUMERATE_ALL_EXT");
        // The default name and the list have to come from the same pair of queries, as the default
        // device is found by comparing the names as text.
        const ALCchar* defaultName = alcGetString(nullptr, all ? ALC_DEFAULT_ALL_DEVICES_SPECIFIER
                                                               : ALC_DEFAULT_DEVICE_SPECIFIER);
        const std::string defaultDevice = defaultName ? defaultName : "";
        for (const std::string& name : SplitNameList(
                 alcGetString(nullptr, all ? ALC_ALL_DEVICES_SPECIFIER : ALC_DEVICE_SPECIFIER)))
        {
            DeviceInfo info;
            info.name = name;
            info.isDefault = name == defaultDevice;
            m_devices.push_back(info);
        }
    }
    else if (ALCdevice* device = alcOpenDevice(nullptr))
    {
        // Without the enumeration extension there is no list to walk, so the default device is
        // opened just long enough to read its name, and it becomes the only entry.
        ALCcontext* context = alcCreateContext(device, nullptr);
        alcMakeContextCurrent(context);
        const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
        if (name && *name)
        {
            DeviceInfo info;
            info.name = name;
            info.isDefault = true;
            m_devices.push_back(info);
        }
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }
    for (DeviceInfo& info : m_devices)
    {
        Probe(info);
    }
}

// Opens the device for a short time to fill in its capabilities. If the device or its context
// cannot be created, the entry stays in the list with the zeros it started with.
void OpenALDevice::Probe(DeviceInfo& info)
{
    ALCdevice* device = alcOpenDevice(info.name.c_str());
    if (!device)
    {
        return;
    }
    if (ALCcontext* context = alcCreateContext(device, nullptr))
    {
        // The extension queries and the source calls below act on the current context, so this has
        // to come before them.
        alcMakeContextCurrent(context);
        // Bit 1, for example, asks for entry 7, "EAX3.0", and entry 11, "EAX3.0Emulated", and sets
        // the value 2 in the matching flags.
        for (int32_t bit = 0; bit < 4; ++bit)
        {
            if (alIsExtensionPresent(ExtensionName(6 + bit)))
            {
                info.eaxFlags |= 1u << bit;
            }
            if (alIsExtensionPresent(ExtensionName(10 + bit)))
            {
                info.eaxEmulatedFlags |= 1u << bit;
            }
        }
        // Clears an error left by the queries above, which would otherwise end the count at its
        // first source.
        alGetError();
        std::vector<ALuint> sources(kMaxProbedSources);
        uint32_t made = 0;
        // Sources are made one at a time until one fails, so made is both the result and the
        // number of valid names at the front of the vector. Only those are deleted afterwards.
        while (made < kMaxProbedSources)
        {
            alGenSources(1, &sources[made]);
            if (alGetError() != AL_NO_ERROR)
            {
                break;
            }
            ++made;
        }
        info.sourceCount = made;
        alDeleteSources(static_cast<ALsizei>(made), sources.data());
        ALCint major = 0;
        ALCint minor = 0;
        alcGetIntegerv(device, ALC_MAJOR_VERSION, 1, &major);
        alcGetIntegerv(device, ALC_MINOR_VERSION, 1, &minor);
        info.majorVersion = major;
        info.minorVersion = minor;
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    alcCloseDevice(device);
}

// Returns false when no device is listed or when the device or its context cannot be created. The
// callback is stored only on success.
bool OpenALDevice::Init(void* /*window*/, EventCallback callback)
{
    Enumerate();
    if (m_devices.empty())
    {
        return false;
    }
    m_selectedDevice = 0;
    ALCdevice* device = alcOpenDevice(m_devices[0].name.c_str());
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    m_device = device;
    m_context = context;
    if (!context)
    {
        // The device may have opened although its context failed. Both members are already set at
        // this point, so Shutdown can close whatever exists.
        Shutdown();
        return false;
    }
    alcMakeContextCurrent(context);
    alListenerf(AL_GAIN, 1.0f);
    // Under this model the gain is the distance divided by the reference distance, raised to the
    // negative rolloff factor. The values that Play and Rolloff set are meant for this formula:
    // with a rolloff of 1, twice the reference distance halves the gain.
    alDistanceModel(AL_EXPONENT_DISTANCE);
    std::lock_guard lock(m_lock);
    m_callback = std::move(callback);
    return true;
}

// May run after a failed Init or a second time, because each handle is tested and then set to
// null. The context has to be released and destroyed before its device can be closed.
void OpenALDevice::Shutdown()
{
    m_devices.clear();
    if (m_context)
    {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(AsContext(m_context));
        m_context = nullptr;
    }
    if (m_device)
    {
        alcCloseDevice(AsDevice(m_device));
        m_device = nullptr;
    }
    std::lock_guard lock(m_lock);
    m_callback = nullptr;
}

// Gives 0 before the devices are listed and after Shutdown has cleared them, since the index is
// then out of range.
uint32_t OpenALDevice::GetMaxSources() const
{
    if (m_selectedDevice < 0 || m_selectedDevice >= static_cast<int32_t>(m_devices.size()))
    {
        return 0;
    }
    return m_devices[m_selectedDevice].sourceCount;
}

void OpenALDevice::CreateSource(SourceSlot& slot)
{
    ALuint source = 0;
    // Drops any older error, so that the check after the call speaks only for this source. A
    // failure is stored as source 0, which Command and DeleteSource test for.
    alGetError();
    alGenSources(1, &source);
    slot.source = alGetError() == AL_NO_ERROR ? source : 0;
}

void OpenALDevice::DeleteSource(SourceSlot& slot)
{
    if (slot.source != 0)
    {
        const ALuint source = slot.source;
        alSourceStop(source);
        // OpenAL refuses to delete a buffer that is still attached to a source, so the buffer is
        // detached here and can be deleted later.
        alSourcei(source, AL_BUFFER, 0);
        alDeleteSources(1, &source);
    }
    slot.sound = 0;
    slot.source = 0;
}

std::unique_ptr<AudioSound> OpenALDevice::NewSound()
{
    return std::make_unique<OpenALSound>();
}

std::unique_ptr<AudioSound> OpenALDevice::NewSharedSound(uint32_t handle, int32_t creationFlags)
{
    std::lock_guard lock(m_lock);
    const auto* source = dynamic_cast<const OpenALSound*>(FindSound(handle));
    auto shared = std::make_unique<OpenALSound>();
    // An unknown handle and a sound of another type both end up as a null source here, and the
    // caller gets null just as when sharing fails.
    if (!source || !shared->ShareBufferOf(*source, creationFlags))
    {
        return nullptr;
    }
    return shared;
}

uint32_t OpenALDevice::GetSlotSource(size_t slot) const
{
    std::lock_guard lock(m_lock);
    return slot < m_slots.size() ? m_slots[slot].source : 0;
}

uint32_t OpenALDevice::GetMusicSource() const
{
    std::lock_guard lock(m_lock);
    return m_musicSlot.source;
}

// Carries out one command for a sound on the source it occupies. An unknown handle, a sound
// without a slot or a slot without a source makes the command do nothing; for kQueryPlaying the
// sound's earlier answer then stays.
void OpenALDevice::Command(uint32_t handle, int32_t command)
{
    std::lock_guard lock(m_lock);
    auto* sound = static_cast<OpenALSound*>(FindSound(handle));
    if (!sound)
    {
        return;
    }
    SourceSlot* slot = nullptr;
    if (handle == m_musicHandle)
    {
        slot = &m_musicSlot;
    }
    else
    {
        // Only kPlay may take a new slot: speech goes to slot 0 if there are any slots, and other
        // sounds to a free one. Every other command has to find the slot that the sound already
        // holds.
        const int32_t index = command != AudioSound::kPlay          ? FindSlotOf(handle)
                              : sound->HasFlag(AudioSound::kSpeech) ? (m_slots.empty() ? -1 : 0)
                                                                    : FindFreeSlot();
        if (index < 0)
        {
            return;
        }
        slot = &m_slots[index];
    }
    const ALuint source = slot->source;
    if (source == 0)
    {
        return;
    }
    switch (command)
    {
    case AudioSound::kPlay:
        Play(*sound, *slot);
        break;
    case AudioSound::kStop:
        StopSource(*slot);
        break;
    case AudioSound::kPause: {
        // The offset has to be read before StopSource, which detaches the buffer and loses the
        // position. Play sets it again on a sound that is flagged as paused.
        ALint offset = 0;
        alGetSourcei(source, AL_BYTE_OFFSET, &offset);
        sound->SetByteOffset(static_cast<uint32_t>(std::max(offset, 0)));
        StopSource(*slot);
        break;
    }
    case AudioSound::kQueryPlaying: {
        ALint value = 0;
        // A streamed source can stop because it ran dry while refilled buffers wait in its queue,
        // so its state alone would report the end too early. A stream counts as playing as long as
        // anything is queued.
        if (sound->IsStreamed())
        {
            alGetSourcei(source, AL_BUFFERS_QUEUED, &value);
            sound->SetPlayingAnswer(value > 0);
        }
        else
        {
            alGetSourcei(source, AL_SOURCE_STATE, &value);
            sound->SetPlayingAnswer(value == AL_PLAYING);
        }
        break;
    }
    case AudioSound::kRewind:
        alSourcei(source, AL_SAMPLE_OFFSET, 0);
        break;
    case AudioSound::kGainChanged: {
        const float gain = sound->GetGain();
        // The gain is squared here and in Play, and the two must stay alike or a sound would
        // change its loudness when it restarts. A gain of 0.5 reaches OpenAL as 0.25.
        alSourcef(source, AL_GAIN, gain * gain);
        break;
    }
    case AudioSound::kPitchChanged:
        alSourcef(source, AL_PITCH, sound->GetPitch());
        break;
    case AudioSound::kMaxDistanceChanged:
        alSourcef(source, AL_MAX_DISTANCE, sound->GetMaxDistance());
        break;
    case AudioSound::kPositionChanged: {
        float x = 0.0f, y = 0.0f, z = 0.0f;
        sound->GetPosition(x, y, z);
        alSource3f(source, AL_POSITION, x, y, z);
        break;
    }
    case AudioSound::kVelocityChanged: {
        float x = 0.0f, y = 0.0f, z = 0.0f;
        sound->GetVelocity(x, y, z);
        alSource3f(source, AL_VELOCITY, x, y, z);
        break;
    }
    case AudioSound::kStreamUpdate:
        StreamUpdate(*sound, *slot);
        break;
    case AudioSound::kRolloffUpdate:
        ApplyRolloff(*sound, source);
        break;
    default:
        break; // the minimum distance has no OpenAL counterpart
    }
}

void OpenALDevice::FreeSlot(SourceSlot& slot) const
{
    // The music source stays the music's until the music is destroyed.
    slot.sound = &slot == &m_musicSlot ? m_musicHandle : 0;
}

// The source stays in the slot for the next sound. It is stopped before the buffer is detached,
// because OpenAL rejects that change on a playing or paused source. For a stream, detaching also
// empties the queue.
void OpenALDevice::StopSource(SourceSlot& slot)
{
    FreeSlot(slot);
    alSourcef(slot.source, AL_GAIN, 0.0f);
    alSourceStop(slot.source);
    alSourcei(slot.source, AL_BUFFER, 0);
}

// Attaches the sound's data to the source, sets every property anew, because the source may still
// carry those of the sound before, and starts it. The slot is marked as occupied only at the end;
// if attaching fails, it is given back.
void OpenALDevice::Play(OpenALSound& sound, SourceSlot& slot)
{
    const ALuint source = slot.source;
    alSourcef(source, AL_GAIN, 0.0f);
    alSourcei(source, AL_BUFFER, 0);
    alGetError();
    const bool streamed = sound.IsStreamed();
    if (streamed)
    {
        // A stream always starts from the beginning.
        const bool loop = sound.HasFlag(AudioSound::kLoop);
        // The loop flag is read before Stop and put back afterwards, so that stopping cannot lose
        // it.
        sound.Stop();
        sound.SetFlag(AudioSound::kLoop, loop);
        const int32_t filled = sound.PrimeStream();
        // Filling the buffers may leave an error of its own. It is dropped here, so that the check
        // below is about the queueing.
        alGetError();
        alSourceQueueBuffers(source, filled, sound.GetStreamBuffers().data());
    }
    else
    {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(sound.GetBuffer()));
    }
    if (const ALenum error = alGetError(); error != AL_NO_ERROR)
    {
        OutputDebugStringA(ErrorText(error));
        FreeSlot(slot);
        alSourcef(source, AL_GAIN, 0.0f);
        alSourcei(source, AL_BUFFER, 0);
        return;
    }
    const float gain = sound.GetGain();
    // For a stream, OpenAL's looping would repeat the few queued buffers instead of the whole
    // file, and they would never be reported as processed for a refill. It therefore stays off
    // there.
    alSourcei(source, AL_LOOPING, sound.HasFlag(AudioSound::kLoop) && !streamed);
    alSourcef(source, AL_GAIN, gain * gain);
    alSourcef(source, AL_PITCH, sound.GetPitch());
    const bool paused = sound.HasFlag(AudioSound::kPaused);
    alSourcei(source, AL_BYTE_OFFSET, paused ? static_cast<ALint>(sound.GetByteOffset()) : 0);
    alGetError(); // an offset past a changed buffer's end only loses the position
    if ((sound.GetCreationFlags() & AudioSound::kPositional) != 0)
    {
        float x = 0.0f, y = 0.0f, z = 0.0f;
        alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
        alSourcef(source, AL_MAX_DISTANCE, sound.GetMaxDistance());
        alSourcef(source, AL_REFERENCE_DISTANCE, m_referenceDistance);
        sound.GetPosition(x, y, z);
        alSource3f(source, AL_POSITION, x, y, z);
        sound.GetVelocity(x, y, z);
        alSource3f(source, AL_VELOCITY, x, y, z);
        alSourcef(source, AL_ROLLOFF_FACTOR, Rolloff(sound));
    }
    else
    {
        // A sound without a position is placed relative to the listener, half a unit in front.
        // With a rolloff factor of 0, distance does not change its gain, and it moves along with
        // the listener.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
        alSourcef(source, AL_REFERENCE_DISTANCE, 1.0f);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, -0.5f);
    }
    alSourcePlay(source);
    slot.sound = sound.GetHandle();
}

// Keeps a stream supplied: played buffers are taken off the queue, refilled and put back. It has
// to be called again and again while the stream plays, or the queue runs empty.
void OpenALDevice::StreamUpdate(OpenALSound& sound, SourceSlot& slot)
{
    const ALuint source = slot.source;
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed; ++i)
    {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        // A buffer that could not be filled stays out of the queue. With 4 queued, 2 processed and
        // 1 refilled, 3 remain; at the end of the data the queue shrinks to nothing in this way.
        if (sound.FillStreamBuffer(buffer))
        {
            alSourceQueueBuffers(source, 1, &buffer);
        }
    }
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING)
    {
        return;
    }
    ALint queued = 0;
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    if (queued > 0)
    {
        alSourcePlay(source); // it ran dry before the refill came
    }
    else if (!sound.HasFlag(AudioSound::kLoop))
    {
        StopSource(slot);
    }
}

// Makes the rolloff steeper the farther the sound is from the listener. With a maximum of 11 and a
// reference distance of 1 the range is 10; a sound 6 away gives 5 / 10, squared 0.25, plus 0.5, so
// 0.75.
float OpenALDevice::Rolloff(const AudioSound& sound) const
{
    const float maximum = sound.GetMaxDistance();
    const float range = maximum - m_referenceDistance;
    // A range near zero or below it would make the division blow up or turn its sign, so a fixed
    // factor of 1 is used instead.
    if (range <= 0.1f)
    {
        return 1.0f;
    }
    float listener[3] = {0.0f, 0.0f, 0.0f};
    alGetListener3f(AL_POSITION, &listener[0], &listener[1], &listener[2]);
    float x = 0.0f, y = 0.0f, z = 0.0f;
    sound.GetPosition(x, y, z);
    const float dx = x - listener[0];
    const float dy = y - listener[1];
    const float dz = z - listener[2];
    const float distance = std::sqrt(dx * dx + dy * dy + dz * dz) - m_referenceDistance;
    // Closer than the reference distance the difference is negative; it is raised to 0, which
    // gives the smallest factor, 0.5.
    const float d = std::clamp(distance, 0.0f, maximum);
    return (d / range) * (d / range) + 0.5f;
}

void OpenALDevice::ApplyRolloff(const AudioSound& sound, uint32_t source) const
{
    // Sounds without a position keep the factor of 0 that Play gave them.
    if ((sound.GetCreationFlags() & AudioSound::kPositional) != 0)
    {
        alSourcef(source, AL_ROLLOFF_FACTOR, Rolloff(sound));
    }
}

void OpenALDevice::SetListenerVelocity(float x, float y, float z)
{
    std::lock_guard lock(m_lock);
    alListener3f(AL_VELOCITY, x, y, z);
}

void OpenALDevice::SetListenerPosition(float x, float y, float z)
{
    std::lock_guard lock(m_lock);
    alListener3f(AL_POSITION, x, y, z);
}

void OpenALDevice::SetListenerOrientation(float atX, float atY, float atZ, float upX, float upY,
                                          float upZ)
{
    std::lock_guard lock(m_lock);
    const float orientation[6] = {atX, atY, atZ, upX, upY, upZ};
    alListenerfv(AL_ORIENTATION, orientation);
}

// A unit of 4 gives a reference distance of 0.25. Zero and negative units are ignored, which also
// avoids the division by zero. Sources that are already playing keep their reference distance
// until they are played again, while Rolloff uses the new value at once.
void OpenALDevice::SetDistanceUnit(float unit)
{
    std::lock_guard lock(m_lock);
    if (unit > 0.0f)
    {
        m_referenceDistance = 1.0f / unit;
    }
}

void OpenALDevice::SetDopplerFactor(float factor)
{
    std::lock_guard lock(m_lock);
    alDopplerFactor(factor);
}

void OpenALDevice::SetMusicByteOffset(uint32_t offset)
{
    std::lock_guard lock(m_lock);
    if (m_musicSlot.source != 0)
    {
        alSourcei(m_musicSlot.source, AL_BYTE_OFFSET, static_cast<ALint>(offset));
        // An offset that OpenAL rejects is ignored, and its error is cleared so that it does not
        // show up in a later check.
        alGetError();
    }
}

uint32_t OpenALDevice::GetMusicByteOffset()
{
    std::lock_guard lock(m_lock);
    if (m_musicHandle == 0 || m_musicSlot.source == 0)
    {
        return 0;
    }
    ALint offset = 0;
    alGetSourcei(m_musicSlot.source, AL_BYTE_OFFSET, &offset);
    // A negative offset would turn into a huge number in the unsigned result, so it is raised to
    // 0.
    return static_cast<uint32_t>(std::max(offset, 0));
}

// Unlike kPause in Command, this leaves the buffer or queue attached to the source, so playing it
// again goes on from where it stopped.
void OpenALDevice::PauseMusic(bool pause)
{
    std::lock_guard lock(m_lock);
    AudioSound* music = FindSound(m_musicHandle);
    if (!music || m_musicSlot.source == 0)
    {
        return;
    }
    if (pause)
    {
        ALint offset = 0;
        alGetSourcei(m_musicSlot.source, AL_BYTE_OFFSET, &offset);
        music->SetByteOffset(static_cast<uint32_t>(std::max(offset, 0)));
        alSourcePause(m_musicSlot.source);
    }
    else
    {
        alSourcePlay(m_musicSlot.source);
    }
}

// Pauses or resumes the whole device at once, without touching the state of single sources. Asking
// for the state it is already in does nothing.
void OpenALDevice::PauseOutput(bool pause)
{
    std::lock_guard lock(m_lock);
    if (!m_device || pause == m_outputPaused)
    {
        return;
    }
    ALCdevice* device = AsDevice(m_device);
    if (alcIsExtensionPresent(device, "ALC_SOFT_pause_device"))
    {
        const char* name = pause ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT";
        // The two functions belong to an extension, so they are looked up by name at run time and
        // called only if the lookup finds them.
        if (auto function = reinterpret_cast<PauseFunction>(alcGetProcAddress(device, name)))
        {
            function(device);
        }
    }
    m_outputPaused = pause;
}

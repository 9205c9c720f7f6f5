#pragma once
// The audio device on OpenAL Soft: enumerates the output devices, opens the
// first one with a context in the exponent distance model, and runs the
// sounds' commands on their sources. Headless runs use OpenAL Soft's null
// output ("No Output"), which keeps real sources and buffers.

#include "audio/AudioDevice.h"
#include "audio/DeviceInfo.h"

#include <vector>

class OpenALDevice : public AudioDevice
{
public:
    static constexpr uint32_t kMaxProbedSources = 512;

    OpenALDevice();
    ~OpenALDevice() override;

    void CreateSource(SourceSlot& slot) override;
    void DeleteSource(SourceSlot& slot) override;
    std::unique_ptr<AudioSound> NewSound() override;
    std::unique_ptr<AudioSound> NewSharedSound(uint32_t handle, int32_t creationFlags) override;
    bool Init(void* window, EventCallback callback) override;
    void Shutdown() override;
    void Command(uint32_t handle, int32_t command) override;
    uint32_t GetMaxSources() const override;
    void SetListenerVelocity(float x, float y, float z) override;
    void SetListenerPosition(float x, float y, float z) override;
    void SetListenerOrientation(float atX, float atY, float atZ, float upX, float upY,
                                float upZ) override;
    void SetDistanceUnit(float unit) override;
    void SetDopplerFactor(float factor) override;
    void SetMusicByteOffset(uint32_t offset) override;
    uint32_t GetMusicByteOffset() override;
    void PauseMusic(bool pause) override;
    void PauseOutput(bool pause) override;

    const std::vector<DeviceInfo>& GetDevices() const { return m_devices; }
    float GetReferenceDistance() const { return m_referenceDistance; }
    // The OpenAL source of a slot, for tests that read a source back.
    uint32_t GetSlotSource(size_t slot) const;
    uint32_t GetMusicSource() const;

    // The extension names of the probes; "" for any other index.
    static const char* ExtensionName(int32_t index);

private:
    void Enumerate();
    void Probe(DeviceInfo& info);
    void Play(class OpenALSound& sound, SourceSlot& slot);
    void StreamUpdate(OpenALSound& sound, SourceSlot& slot);
    void StopSource(SourceSlot& slot);
    void FreeSlot(SourceSlot& slot) const;
    float Rolloff(const AudioSound& sound) const;
    void ApplyRolloff(const AudioSound& sound, uint32_t source) const;

    std::vector<DeviceInfo> m_devices;
    int32_t m_selectedDevice = 0;
    float m_referenceDistance = 1.0f;
    void* m_device = nullptr;  // ALCdevice
    void* m_context = nullptr; // ALCcontext
};

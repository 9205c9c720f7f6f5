#pragma once
// What the audio tests share: OpenAL Soft's null output (set before the first
// OpenAL call of the program), a folder of sound files written by the sound
// writer, and a device opened on the null output with the game's 32 sources.

#include "../../tools/sound_fixtures/SoundWriter.h"
#include "audio/OpenALDevice.h"
#include "platform/win32/Utf.h"
#include "support/TempFolder.h"

#include <AL/al.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

inline const bool kNullAudioOutput = [] {
    ::setenv("ALSOFT_DRIVERS", "null", 0);
    return true;
}();

inline std::string ToUtf8(const WString& text)
{
    return platform::Utf16ToUtf8(text);
}

class SoundFolder : public TempFolder
{
public:
    // Writes the file and gives its path in the program's form.
    WString Put(const std::string& relative, const soundwriter::Bytes& bytes) const
    {
        Write(relative,
              std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        return Wide(relative);
    }
};

// A device on the null output with 32 slots and the reference distance 100.
inline std::unique_ptr<OpenALDevice> OpenNullDevice()
{
    auto device = std::make_unique<OpenALDevice>();
    int window = 0;
    if (!device->Init(&window, nullptr))
    {
        return nullptr;
    }
    device->AllocateSources(32);
    device->SetDistanceUnit(0.01f);
    return device;
}

inline float SourceFloat(uint32_t source, int parameter)
{
    float value = -1.0f;
    alGetSourcef(source, parameter, &value);
    return value;
}

inline int SourceInt(uint32_t source, int parameter)
{
    int value = -1;
    alGetSourcei(source, parameter, &value);
    return value;
}

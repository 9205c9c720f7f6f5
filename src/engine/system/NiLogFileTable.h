#pragma once
// The engine's sixteen log-file slots and the channels that write to them.

#include "engine/system/NiLogFile.h"

#include <memory>

class NiLogFileTable
{
public:
    static constexpr int MaxFiles = 16;
    enum Channel
    {
        MEMORY_CHANNEL_0,
        MEMORY_CHANNEL_1,
        MEMORY_CHANNEL_2,
        MEMORY_CHANNEL_3,
        PROFILE_CHANNEL_0,
        PROFILE_CHANNEL_1,
        PROFILE_CHANNEL_2,
        NUM_CHANNELS
    };

    static void Initialize();
    static void Shutdown();
    static bool IsInitialized() { return ms_bInitialized; }

    // Returns the slot index, or -1 when all slots are used. A log whose file
    // did not open still takes its slot.
    static int Open(const char* name, int mode, bool flush, int unused = 0);
    static void CloseAll();
    static NiLogFile* Get(int index);
    static int GetNumOpen() { return ms_iNumOpen; }

    // "NiMemory.log" and "NiProfile.log", mapped to their channels.
    static bool OpenMemoryLog();
    static bool OpenProfileLog();
    static bool IsMemoryLogging() { return ms_bMemoryLogging; }
    static void WriteChannel(Channel channel, const char* text);

private:
    static bool OpenForChannels(const char* name, Channel first, Channel last);

    static std::unique_ptr<NiLogFile> ms_apFiles[MaxFiles];
    static int ms_iNumOpen;
    static bool ms_bInitialized;
    static bool ms_bMemoryLogging;
    static int ms_aiChannelSlot[NUM_CHANNELS];
};

/*
 * Keeps logs in a fixed array and lets channels refer to them by slot index, so several channels
 * can share one file. Slots fill from the lowest free one and are emptied together by CloseAll,
 * which also unmaps the channels so that none points at a slot reused later.
 */
#include "engine/system/NiLogFileTable.h"

std::unique_ptr<NiLogFile> NiLogFileTable::ms_apFiles[MaxFiles];
int NiLogFileTable::ms_iNumOpen = 0;
bool NiLogFileTable::ms_bInitialized = false;
bool NiLogFileTable::ms_bMemoryLogging = false;
// -1 means no file: Get turns it into null and WriteChannel drops the text.
int NiLogFileTable::ms_aiChannelSlot[NUM_CHANNELS] = {-1, -1, -1, -1, -1, -1, -1};

void NiLogFileTable::Initialize()
{
    if (ms_bInitialized)
    {
        return;
    }
    // Logs opened before this call are closed too.
    CloseAll();
    ms_bInitialized = true;
}

void NiLogFileTable::Shutdown()
{
    if (!ms_bInitialized)
    {
        return;
    }
    ms_bInitialized = false;
    CloseAll();
}

int NiLogFileTable::Open(const char* name, int mode, bool flush, int)
{
    for (int i = 0; i < MaxFiles; ++i)
    {
        if (!ms_apFiles[i])
        {
            ms_apFiles[i] = std::make_unique<NiLogFile>(name, mode, flush);
            // Counts taken slots, so a log that failed to open is included.
            ++ms_iNumOpen;
            return i;
        }
    }
    return -1;
}

void NiLogFileTable::CloseAll()
{
    for (auto& file : ms_apFiles)
    {
        file.reset();
    }
    ms_iNumOpen = 0;
    ms_bMemoryLogging = false;
    for (int& slot : ms_aiChannelSlot)
    {
        slot = -1;
    }
}

NiLogFile* NiLogFileTable::Get(int index)
{
    return index >= 0 && index < MaxFiles ? ms_apFiles[index].get() : nullptr;
}

bool NiLogFileTable::OpenForChannels(const char* name, Channel first, Channel last)
{
    const int slot = Open(name, 1, true);
    // On failure the channels keep their earlier mapping.
    if (slot < 0 || !ms_apFiles[slot]->IsOpen())
    {
        return false;
    }
    // The last channel is included: the memory log maps 0 to 3, the profile log 4 to 6.
    for (int channel = first; channel <= last; ++channel)
    {
        ms_aiChannelSlot[channel] = slot;
    }
    return true;
}

bool NiLogFileTable::OpenMemoryLog()
{
    ms_bMemoryLogging = OpenForChannels("NiMemory.log", MEMORY_CHANNEL_0, MEMORY_CHANNEL_3);
    return ms_bMemoryLogging;
}

bool NiLogFileTable::OpenProfileLog()
{
    return OpenForChannels("NiProfile.log", PROFILE_CHANNEL_0, PROFILE_CHANNEL_2);
}

void NiLogFileTable::WriteChannel(Channel channel, const char* text)
{
    if (channel < 0 || channel >= NUM_CHANNELS)
    {
        return;
    }
    if (NiLogFile* file = Get(ms_aiChannelSlot[channel]))
    {
        file->Write(text);
    }
}

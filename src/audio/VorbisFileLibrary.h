#pragma once
// The vorbisfile library, loaded at run time on the first Ogg Vorbis file.
// When the library or one of its seven functions is missing it is unloaded
// again and every Ogg file fails to open; a later file tries again. The audio
// device unloads it when it is destroyed.

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <mutex>
#include <string>

class VorbisFileLibrary
{
public:
    static constexpr const char* kDefaultName = "libvorbisfile.so.3";

    static VorbisFileLibrary& Instance();

    // Loads the library when it is not loaded yet; true when all functions are there.
    bool Load();
    void Unload();
    bool IsLoaded() const;

    // The file the next Load opens; tests name a missing one to run without it.
    void SetLibraryName(std::string name);

    decltype(&::ov_clear) clear = nullptr;
    decltype(&::ov_read) read = nullptr;
    decltype(&::ov_pcm_total) pcmTotal = nullptr;
    decltype(&::ov_info) info = nullptr;
    decltype(&::ov_comment) comment = nullptr;
    decltype(&::ov_open_callbacks) openCallbacks = nullptr;
    decltype(&::ov_time_seek_lap) timeSeekLap = nullptr;

private:
    VorbisFileLibrary() = default;
    void UnloadLocked();

    mutable std::mutex m_mutex;
    std::string m_name = kDefaultName;
    void* m_handle = nullptr;
};

/*
 * Opens vorbisfile with dlopen and fills the public function pointers, either all of them or none.
 * Load, Unload, IsLoaded and SetLibraryName share one mutex, but calls through the pointers do not
 * take it, so Unload must not run while a caller still uses them.
 */
#include "audio/VorbisFileLibrary.h"

#include <dlfcn.h>

namespace {
template <typename Function> bool Resolve(void* handle, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(::dlsym(handle, name));
    return function != nullptr;
}
} // namespace

VorbisFileLibrary& VorbisFileLibrary::Instance()
{
    static VorbisFileLibrary library;
    return library;
}

bool VorbisFileLibrary::Load()
{
    std::lock_guard lock(m_mutex);
    if (m_handle)
    {
        return true;
    }
    m_handle = ::dlopen(m_name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!m_handle)
    {
        return false;
    }
    // Stops at the first missing function, which can leave earlier pointers set; UnloadLocked
    // below resets them all.
    const bool complete =
        Resolve(m_handle, "ov_clear", clear) && Resolve(m_handle, "ov_read", read) &&
        Resolve(m_handle, "ov_pcm_total", pcmTotal) && Resolve(m_handle, "ov_info", info) &&
        Resolve(m_handle, "ov_comment", comment) &&
        Resolve(m_handle, "ov_open_callbacks", openCallbacks) &&
        Resolve(m_handle, "ov_time_seek_lap", timeSeekLap);
    if (!complete)
    {
        // Not Unload, which would lock the mutex this thread already holds.
        UnloadLocked();
    }
    return complete;
}

void VorbisFileLibrary::Unload()
{
    std::lock_guard lock(m_mutex);
    UnloadLocked();
}

// The caller must hold m_mutex. Harmless when nothing is loaded.
void VorbisFileLibrary::UnloadLocked()
{
    if (m_handle)
    {
        ::dlclose(m_handle);
        m_handle = nullptr;
    }
    clear = nullptr;
    read = nullptr;
    pcmTotal = nullptr;
    info = nullptr;
    comment = nullptr;
    openCallbacks = nullptr;
    timeSeekLap = nullptr;
}

bool VorbisFileLibrary::IsLoaded() const
{
    std::lock_guard lock(m_mutex);
    return m_handle != nullptr;
}

void VorbisFileLibrary::SetLibraryName(std::string name)
{
    std::lock_guard lock(m_mutex);
    // A library that is already loaded stays in use until it is unloaded.
    m_name = std::move(name);
}

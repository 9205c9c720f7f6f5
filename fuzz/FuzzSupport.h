#pragma once
// What the fuzz targets share. Files:  every run has one folder of its own below TMPDIR
// (the system's temporary folder when it is not set), removed with everything
// in it when the program ends; what one input writes there is removed again
// when the input is done.

#include "core/ErrorImpl.h"
#include "core/SingletonRegistry.h"
#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "platform/win32/FileSystem.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace fuzzing {
class RunFolder
{
public:
    static const std::filesystem::path& Path()
    {
        static const RunFolder folder;
        return folder.m_path;
    }

private:
    RunFolder()
    {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tolvenar-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
        {
            std::abort(); // no place to write the inputs: nothing could be tested
        }
        m_path = pattern;
    }
    ~RunFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    std::filesystem::path m_path;
};

// A file or folder below the run folder that lasts as long as one input.
class InputPath
{
public:
    explicit InputPath(std::string_view name) : m_path(RunFolder::Path() / name) {}
    ~InputPath()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    InputPath(const InputPath&) = delete;
    InputPath& operator=(const InputPath&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::string String() const { return m_path.string(); }
    WString Wide() const { return NarrowToWide(m_path.string()); }

    // Writes the bytes to the file below this path (the path itself when name is empty).
    bool Write(const void* data, size_t size, std::string_view name = {}) const
    {
        const std::filesystem::path file = name.empty() ? m_path : m_path / name;
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
        return static_cast<bool>(out);
    }
    bool Write(std::string_view text, std::string_view name = {}) const
    {
        return Write(text.data(), text.size(), name);
    }

private:
    std::filesystem::path m_path;
};

// The error log quiet and its files in the run folder; the services go at
// exit, as in the program. Every service the target uses is made here first:
// one made after the exit step is registered would be forgotten before it runs.
template <typename... Services> void QuietServices()
{
    static const bool done = [] {
        ERRORLOG().SetConsoleFlag(false);
        ERRORLOG().SetDebugFlag(false);
        ErrorImpl::SetLogFolder(NarrowToWide(RunFolder::Path().string()) + u"/");
        (Singleton<Services>::Instance(), ...);
        std::atexit([] { SingletonRegistry::Instance().DestroyAll(); });
        return true;
    }();
    (void)done;
}

// A fresh data service whose data and type root is the folder.
inline bool InitDataService(const std::filesystem::path& root, RecordObjectFactory factory)
{
    Singleton<DataImpl>::Destroy();
    DataImpl& service = DATA();
    const std::filesystem::path module(platform::ToHostPath(service.GetModuleFolder()));
    const WString relative(
        platform::FromHostPath(std::filesystem::relative(root, module).string()));
    service.AddDataRoot(relative);
    service.AddTypeRoot(relative);
    service.SetObjectFactory(std::move(factory));
    return service.Init(u".");
}

// The variables a record copy gives an object, by type and name.
class CollectedVariables : public RecordObject
{
public:
    // Lives wherever the target puts it: no reference may delete it.
    CollectedVariables() { IncRefCount(); }

    bool AddVariable(std::string_view name, const RecordValue& value) override
    {
        return m_values.emplace(std::pair(TypeOf(value), String(name)), value).second;
    }
    void RemoveVariable(RecordValueType type, std::string_view name) override
    {
        m_values.erase(std::pair(type, String(name)));
    }
    template <typename T> const T* Find(std::string_view name) const
    {
        const auto found = m_values.find(std::pair(TypeOf(RecordValue(T{})), String(name)));
        return found == m_values.end() ? nullptr : std::get_if<T>(&found->second);
    }

private:
    std::map<std::pair<RecordValueType, String>, RecordValue> m_values;
};
} // namespace fuzzing

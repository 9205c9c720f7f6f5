#pragma once
// Turns a sound's name and folder into a file path. Built once by scanning the
// audio folders: the folder key is the file's folder below the audio folder
// ("." for files directly in it, "\" between levels), the file key its base
// name; both are kept lower case. The first file found under a name wins.

#include "audio/SoundFileEntry.h"
#include "core/Strings.h"

#include <cstdint>
#include <map>
#include <set>
#include <string_view>
#include <vector>

class SoundFileIndex
{
public:
    // Codecs of Build's list; AudioSystem asks for Ogg Vorbis before WAV.
    static constexpr int32_t kCodecWav = 1;
    static constexpr int32_t kCodecOgg = 2;
    static constexpr int32_t kCodecMp3 = 3;

    // Indexes every folder, in ascending path order, for each codec in list order.
    void Build(const std::set<WString>& audioFolders, const std::vector<int32_t>& codecs);
    // Registers every file below folder (recursively) whose name ends in "." and extension.
    void IndexFolder(const WString& folder, std::u16string_view extension);
    // False when the folder already holds a file of that key.
    bool Register(const WString& path, const WString& extension, const WString& fileKey,
                  const WString& folderKey);
    bool Find(std::u16string_view name, std::u16string_view folder, SoundFileEntry& entry) const;
    // The file keys of a folder, in name order; nothing for an unknown folder.
    void ListFolder(std::u16string_view folder, WStringList& names) const;
    void Clear() { m_folders.clear(); }
    bool IsEmpty() const { return m_folders.empty(); }

private:
    std::map<WString, std::map<WString, SoundFileEntry>> m_folders;
};

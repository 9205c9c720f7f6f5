/*
 * Scans audio folders into a two-level map, folder key to file key to entry, and answers lookups
 * from it. Build runs IndexFolder for each folder and codec, and IndexFolder derives the keys and
 * hands them to Register. Register, Find and ListFolder pass keys through the same lower-casing,
 * so lookups ignore ASCII case.
 */
#include "audio/SoundFileIndex.h"

#include "core/StringConvert.h"
#include "core/files/DirectoryWalk.h"
#include "core/files/PathHelpers.h"

#include <algorithm>

namespace {
std::u16string_view CodecExtension(int32_t codec)
{
    switch (codec)
    {
    case SoundFileIndex::kCodecWav:
        return u"wav";
    case SoundFileIndex::kCodecOgg:
        return u"ogg";
    case SoundFileIndex::kCodecMp3:
        return u"mp3";
    default:
        return {};
    }
}
} // namespace

void SoundFileIndex::Build(const std::set<WString>& audioFolders,
                           const std::vector<int32_t>& codecs)
{
    // The folder is the outer loop, so it outranks the codec: a WAV in the first folder beats an
    // Ogg file of the same key in the second, whatever the codec order.
    for (const WString& folder : audioFolders)
    {
        for (const int32_t codec : codecs)
        {
            const std::u16string_view extension = CodecExtension(codec);
            // An unknown codec number has no extension and is skipped.
            if (!extension.empty())
            {
                IndexFolder(folder, extension);
            }
        }
    }
}

void SoundFileIndex::IndexFolder(const WString& folder, std::u16string_view extension)
{
    if (folder.empty())
    {
        return;
    }
    WString base = folder;
    if (base.back() != u'\\' && base.back() != u'/')
    {
        base += u'\\';
    }
    WStringList files;
    CollectFiles(base, WString(u".") + WString(extension), true, files, true);
    for (const WString& path : files)
    {
        WString fileKey;
        GetFileBaseName(fileKey, path, true);
        WString folderKey;
        GetRelativeFolder(base, path, folderKey);
        // Stored keys use only "\". Find and ListFolder do not convert separators, so their
        // callers must pass "\" between levels.
        std::replace(folderKey.begin(), folderKey.end(), u'/', u'\\');
        Register(path, WString(extension), fileKey, folderKey);
    }
}

bool SoundFileIndex::Register(const WString& path, const WString& extension, const WString& fileKey,
                              const WString& folderKey)
{
    // Creates the folder's map when it is new; try_emplace then leaves an existing entry
    // untouched, which is how the first file wins.
    auto& files = m_folders[ToLowerAscii(folderKey)];
    return files.try_emplace(ToLowerAscii(fileKey), SoundFileEntry{extension, path}).second;
}

// Appends to names without clearing what the caller already has there.
void SoundFileIndex::ListFolder(std::u16string_view folder, WStringList& names) const
{
    const auto files = m_folders.find(ToLowerAscii(folder));
    if (files == m_folders.end())
    {
        return;
    }
    for (const auto& file : files->second)
    {
        names.push_back(file.first);
    }
}

bool SoundFileIndex::Find(std::u16string_view name, std::u16string_view folder,
                          SoundFileEntry& entry) const
{
    const auto files = m_folders.find(ToLowerAscii(folder));
    if (files == m_folders.end() || files->second.empty())
    {
        return false;
    }
    const auto file = files->second.find(ToLowerAscii(name));
    if (file == files->second.end())
    {
        return false;
    }
    // The caller's entry is written only on success; the failing returns above leave it as it was.
    entry = file->second;
    return true;
}

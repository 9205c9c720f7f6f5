/*
 * Answers FindEntry from one set of names and treats the rest of the registry as empty: pointers
 * come back null, names empty, counts 0, and loading or releasing is refused. The methods are
 * virtual, so a test derives from this class and replaces the few answers it needs.
 */
#pragma once
// The graphic data registry for tests of the park's users of it: it knows the
// entries listed as "cast\\name" keys, loads nothing and has no root-motion
// paths; a test overrides what it asks for.

#include "park/ui/GraphicDataLink.h"

#include <set>
#include <string>

class FakeGraphicData : public GraphicDataLink
{
public:
    // The cast and the name are joined by one backslash, so cast u"Tree" and name u"Oak" need the
    // entry u"Tree\\Oak" here.
    std::set<std::u16string> entries;

    PathInterpolatorLink* FindPathInterpolator(const WString&, const WString&,
                                               AnimCode) const override
    {
        return nullptr;
    }
    bool FindEntry(std::u16string_view cast, std::u16string_view name) const override
    {
        return entries.contains(std::u16string(cast) + u"\\" + std::u16string(name));
    }
    // Null even for a name in entries: FindEntry can confirm an entry that has no data behind it.
    GraphicDataEntry* LookupEntry(std::u16string_view, std::u16string_view) const override
    {
        return nullptr;
    }
    GraphicDataEntry* LookupTextureEntry(std::u16string_view, std::u16string_view) const override
    {
        return nullptr;
    }
    bool LoadResource(std::u16string_view, std::u16string_view, bool) override { return false; }
    bool ReleaseResource(std::u16string_view, std::u16string_view, bool) override { return false; }
    bool IsResourceLoaded(std::u16string_view, std::u16string_view, bool) const override
    {
        return false;
    }
    void BeginLoad(const WString&, uint32_t) override {}
    void EndLoad() override {}
    void SetLoadCallback(GraphicFileKind, LoadCallback) override {}
    // The one fixed answer in this class that is true.
    bool GetPreloadAnimations() const override { return true; }
    NiRefPtr<NiSourceTexture> GetDefaultTexture(uint32_t) const override { return nullptr; }
    bool GetNodeWorldTransform(std::u16string_view, std::u16string_view, const char*,
                               NiXform&) const override
    {
        return false;
    }
    void ScanCastRoots(const WString&, bool, bool) override {}
    void RemoveCast(const WString&) override {}
    WString GetCastName(uint32_t) const override { return {}; }
    WString GetEntryName(const WString&, uint32_t) const override { return {}; }
    uint32_t CountAllLoaded(GraphicFileKind) const override { return 0; }
    uint32_t GetTextureMemoryUsage(TextureMemoryMap*) const override { return 0; }
};

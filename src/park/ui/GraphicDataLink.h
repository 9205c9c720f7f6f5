#pragma once
// The registry of the game's graphic resource files, as the park reaches it:
// entries by cast (a data folder) and name, loaded on their first request,
// counted on further ones and unloaded when the last user releases them; the
// default textures; the root-motion paths of actor resources; and what the
// statistics and the developer tools read of it. The entries themselves are
// defined by the graphic objects that make them.

#include "core/Strings.h"
#include "engine/main/math/NiXform.h"
#include "engine/main/object/NiRefPtr.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "objects/AnimCode.h"
#include "park/ui/GraphicFileKind.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

class GraphicDataEntry;
class PathInterpolatorLink;

class GraphicDataLink
{
public:
    // What the texture statistics keep per texture file: the most references
    // any counted texture had, how often the file was counted, its bytes.
    struct TextureMemoryRecord
    {
        uint32_t m_uiMaxReferences = 0;
        uint32_t m_uiCount = 0;
        uint32_t m_uiBytes = 0;
    };
    using TextureMemoryMap = std::map<WString, TextureMemoryRecord>;
    // Called with each entry of its kind once its objects are made.
    using LoadCallback = std::function<void(GraphicDataEntry&)>;

    virtual ~GraphicDataLink() = default;

    // The path of the animation in the resource (folder, record), borrowed from
    // the registry (callers copy it); null when the resource has none.
    virtual PathInterpolatorLink* FindPathInterpolator(const WString& folder, const WString& record,
                                                       AnimCode code) const = 0;
    // Whether the registry has an entry for the record in the cast (a data folder).
    virtual bool FindEntry(std::u16string_view cast, std::u16string_view name) const = 0;
    // Casts and names in any case; a miss tries the cast's texture-quality
    // folder.
    virtual GraphicDataEntry* LookupEntry(std::u16string_view cast,
                                          std::u16string_view name) const = 0;
    // As LookupEntry, but an entry of the plain cast counts only when it is
    // an image.
    virtual GraphicDataEntry* LookupTextureEntry(std::u16string_view cast,
                                                 std::u16string_view name) const = 0;

    // True when the entry's objects are available. Every call that finds
    // the entry counts, failed or not, and is balanced by one release.
    virtual bool LoadResource(std::u16string_view cast, std::u16string_view name,
                              bool texturesOnly) = 0;
    virtual bool ReleaseResource(std::u16string_view cast, std::u16string_view name,
                                 bool texturesOnly) = 0;
    virtual bool IsResourceLoaded(std::u16string_view cast, std::u16string_view name,
                                  bool texturesOnly) const = 0;
    // Brackets the load of a model of the cast, whose textures are looked up
    // from the given cast root.
    virtual void BeginLoad(const WString& cast, uint32_t castRootIndex) = 0;
    virtual void EndLoad() = 0;
    virtual void SetLoadCallback(GraphicFileKind kind, LoadCallback callback) = 0;
    // Whether actor resources load their animations with their model.
    virtual bool GetPreloadAnimations() const = 0;

    // The default 2 x 2 textures, by index: white clear, black clear, white,
    // black, flat normal; null past the last.
    virtual NiRefPtr<NiSourceTexture> GetDefaultTexture(uint32_t index) const = 0;
    // The world transform of the named node of a loaded resource.
    virtual bool GetNodeWorldTransform(std::u16string_view cast, std::u16string_view name,
                                       const char* nodeName, NiXform& transform) const = 0;

    // Scans the cast roots again from the start folder, and forgets a cast.
    virtual void ScanCastRoots(const WString& startFolder, bool recursive, bool checkDataFiles) = 0;
    virtual void RemoveCast(const WString& cast) = 0;
    // Casts and names by position in the tables' own order; empty past the
    // end.
    virtual WString GetCastName(uint32_t index) const = 0;
    virtual WString GetEntryName(const WString& cast, uint32_t index) const = 0;
    // Loaded entries of every cast, of any kind or one.
    virtual uint32_t CountAllLoaded(GraphicFileKind kind) const = 0;
    // Texture bytes of every loaded entry; each texture is recorded in the
    // map when one is given.
    virtual uint32_t GetTextureMemoryUsage(TextureMemoryMap* map) const = 0;
};

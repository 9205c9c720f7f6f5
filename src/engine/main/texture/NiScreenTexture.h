/*
 * Holds one texture together with the rectangles that place parts of it on the screen. Callers add
 * rectangles one by one or clear the whole list; the texture and flags can be exchanged without
 * touching it. Streaming, comparison and copying come from the field base class, which is given
 * this class as a template argument.
 */
#pragma once
// A texture drawn into a list of screen rectangles.

#include "engine/main/math/NiColorA.h"
#include "engine/main/object/NiObject.h"
#include "engine/main/stream/NiFieldObject.h"
#include "engine/main/texture/NiTexture.h"

#include <cstdint>
#include <vector>

class NiScreenTexture : public NiFieldObject<NiScreenTexture, NiObject>
{
    NI_DECLARE_FIELD_CLASS;

public:
    struct ScreenRect
    {
        // Screen positions are signed, so a rectangle may start above or left of the origin; sizes
        // and texture offsets cannot be negative.
        int16_t m_sPixTop = 0;
        int16_t m_sPixLeft = 0;
        uint16_t m_usPixWidth = 0;
        uint16_t m_usPixHeight = 0;
        uint16_t m_usTexTop = 0;
        uint16_t m_usTexLeft = 0;
        NiColorA m_kColor;

        bool operator==(const ScreenRect& other) const;
        void LoadBinary(NiSceneStream& stream);
        void SaveBinary(NiSceneStream& stream) const;
    };

    NiScreenTexture() = default;
    explicit NiScreenTexture(NiTexture* texture) : m_spTexture(texture) {}

    NiTexture* GetTexture() const { return m_spTexture; }
    void SetTexture(NiTexture* texture) { m_spTexture = texture; }
    uint16_t GetFlags() const { return m_usFlags; }
    void SetFlags(uint16_t flags) { m_usFlags = flags; }
    uint32_t GetNumScreenRects() const { return static_cast<uint32_t>(m_kScreenRects.size()); }
    // The index is checked: one at or past the count throws std::out_of_range.
    const ScreenRect& GetScreenRect(uint32_t index) const { return m_kScreenRects.at(index); }
    void AddScreenRect(const ScreenRect& rect) { m_kScreenRects.push_back(rect); }
    void RemoveAllScreenRects() { m_kScreenRects.clear(); }

    // Lists nothing beyond the object's lines.
    void GetDebugStrings(NiDebugStrings& strings) const override;

    // No overlay has this many rectangles; a larger count means damage.
    static constexpr uint32_t MaxScreenRects = 1u << 16;

private:
    std::vector<ScreenRect> m_kScreenRects;
    NiTexturePtr m_spTexture;
    uint16_t m_usFlags = 0;
};

// Keeps including files from instantiating the base themselves; the field table it needs is
// defined only in the source file.
extern template class NiFieldObject<NiScreenTexture, NiObject>;

using NiScreenTexturePtr = NiRefPtr<NiScreenTexture>;

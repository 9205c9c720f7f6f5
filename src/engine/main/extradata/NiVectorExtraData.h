/*
 * Declares a record of four floats, wrapped in a small struct so that they can travel through the
 * field methods as a single value.
 */
#pragma once
// Four numbers x, y, z, w attached to a named object.

#include "engine/main/extradata/NiByValueExtraData.h"
#include "engine/main/object/NiDebugText.h"
#include "engine/main/stream/NiFieldObject.h"

#include <string>

class NiVectorExtraData : public NiFieldObject<NiVectorExtraData, NiByValueExtraData>
{
    NI_DECLARE_FIELD_CLASS;

public:
    NiVectorExtraData() = default;
    NiVectorExtraData(float x, float y, float z, float w) : m_kVector{{x, y, z, w}} {}

    // Points at four floats inside the record, valid as long as the record lives.
    const float* GetValue() const { return m_kVector.m_af; }
    void SetValue(float x, float y, float z, float w);

    // Older files hold no w: it reads as 0.
    void LoadBinary(NiSceneStream& stream) override;

private:
    struct Components
    {
        float m_af[4] = {0.0f, 0.0f, 0.0f, 0.0f};

        // Compares element by element: 0.0 equals -0.0, and a NaN makes a vector unequal even to
        // itself.
        bool operator==(const Components& other) const = default;
        void LoadBinary(NiSceneStream& stream);
        void SaveBinary(NiSceneStream& stream) const;
        // A friend defined here is found through its Components argument; a value of 0.5 prints as
        // 0.500.
        friend std::string NiDebugString(const char* label, const Components& vector)
        {
            return NiDebugFormat(
                "%s = (%5.3f,%5.3f,%5.3f,%5.3f)", label, static_cast<double>(vector.m_af[0]),
                static_cast<double>(vector.m_af[1]), static_cast<double>(vector.m_af[2]),
                static_cast<double>(vector.m_af[3]));
        }
    };

    Components m_kVector;
};

extern template class NiFieldObject<NiVectorExtraData, NiByValueExtraData>;

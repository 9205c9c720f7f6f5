#pragma once
// A property that carries data only a particular renderer understands.

#include "engine/main/properties/NiProperty.h"

#include <memory>

class NiRendererSpecificProperty : public NiProperty
{
    NI_DECLARE_CLASS;
    NI_DECLARE_STREAM_CREATE;

public:
    // The renderer's data; copying a property copies it.
    class Data
    {
    public:
        virtual ~Data() = default;
        virtual std::unique_ptr<Data> Copy() const = 0;
    };

    NiRendererSpecificProperty() = default;

    Data* GetData() const { return m_pkData.get(); }
    void SetData(std::unique_ptr<Data> data) { m_pkData = std::move(data); }

    uint32_t Type() const override { return RENDERER_SPECIFIC; }
    static constexpr uint32_t GetType() { return RENDERER_SPECIFIC; }
    static NiRendererSpecificProperty* GetDefault();

    NiObject* CreateCopy(NiCloneContext& context) override;
    void GetDebugStrings(NiDebugStrings& strings) const override;

private:
    std::unique_ptr<Data> m_pkData;
};

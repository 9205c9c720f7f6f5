#pragma once
// An engine object with a name, a chain of time controllers and a table of
// named extra data kept sorted by name.

#include "engine/main/extradata/NiExtraData.h"
#include "engine/main/object/NiObject.h"

#include <cstdint>
#include <memory>

class NiTimeController;

class NiObjectNET : public NiObject
{
    NI_DECLARE_CLASS;

public:
    ~NiObjectNET() override;

    const char* GetName() const { return m_pcName.get(); }
    void SetName(const char* name);

    // Extra data, by name or by position in name order.
    NiExtraData* GetExtraData(const char* name) const;
    NiExtraData* GetExtraDataAt(uint32_t index) const;
    uint32_t GetExtraDataSize() const { return m_uiExtraDataSize; }
    // An unnamed record is named after its class and the current count.
    bool AddExtraData(NiExtraData* extra);
    bool AddExtraData(const char* name, NiExtraData* extra);
    bool RemoveExtraData(const char* name);
    bool RemoveExtraDataAt(uint32_t index);
    void RemoveAllExtraData();
    bool ReserveExtraData(uint32_t capacity);

    NiTimeController* GetControllers() const;
    void SetControllers(NiTimeController* controller);
    void PrependController(NiTimeController* controller);
    void RemoveController(NiTimeController* controller);
    void RemoveAllControllers();
    // The first controller whose class is the record's or derives from it.
    NiTimeController* GetController(const NiClassRecord& record) const;

    NI_DECLARE_STREAM_METHODS;
    void FinishCopy(NiCloneContext& context) override;
    void AfterLinkObjects(NiSceneStream& stream) override;

protected:
    NiObjectNET();
    void CopyFieldsTo(NiObjectNET* destination, NiCloneContext& context) const;

private:
    bool InsertExtraData(NiExtraData* extra);
    uint32_t FindExtraData(const char* name, bool& found) const;

    std::unique_ptr<char[]> m_pcName;
    NiRefPtr<NiTimeController> m_spControllers;
    std::unique_ptr<NiExtraDataPtr[]> m_ppkExtra;
    uint32_t m_uiExtraDataSize = 0;
    uint32_t m_uiMaxSize = 0;
    // The head of an old file's chain between linking and the after-link step.
    NiExtraData* m_pkLegacyExtraHead = nullptr;
};

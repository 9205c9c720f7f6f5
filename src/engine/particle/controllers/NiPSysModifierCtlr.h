#pragma once
// A controller on a particle system that animates one value of one of its
// modifiers. It finds the modifier by name in the system's name map, so the
// binding survives cloning and streaming; renaming is not followed.

#include "engine/animation/controllers/NiSingleInterpController.h"
#include "engine/main/stream/NiFieldObject.h"

#include <memory>

class NiPSysModifier;

class NiPSysModifierCtlr : public NiFieldObject<NiPSysModifierCtlr, NiSingleInterpController>
{
    NI_DECLARE_ABSTRACT_FIELD_CLASS;

public:
    ~NiPSysModifierCtlr() override;

    const char* GetModifierName() const { return m_pcModifierName.get(); }
    // Takes effect at the next SetTarget, link or clone.
    void SetModifierName(const char* name);
    NiPSysModifier* GetModifierPointer() const { return m_pkModifier; }

    void SetTarget(NiObjectNET* target) override;
    bool InterpTargetIsCorrectType(NiObjectNET* target) const override;

    void AfterLinkObjects(NiSceneStream& stream) override;
    void FinishCopy(NiCloneContext& context) override;

protected:
    NiPSysModifierCtlr() = default;
    // Whether the modifier found under the name is of the class this
    // controller drives; any modifier by default.
    virtual bool ModifierIsRequiredType(NiPSysModifier* modifier) const;
    // The modifier under the name in the target system, or null.
    NiPSysModifier* FindModifier(NiObjectNET* target) const;

    std::unique_ptr<char[]> m_pcModifierName;
    // Found under the name; never streamed, not counted.
    NiPSysModifier* m_pkModifier = nullptr;
};

extern template class NiFieldObject<NiPSysModifierCtlr, NiSingleInterpController>;

using NiPSysModifierCtlrPtr = NiRefPtr<NiPSysModifierCtlr>;

#pragma once
// The base of every streamable engine object: class record, NIF streaming,
// structural comparison, debug text and copying. Every override calls its
// base class first, so a stream block, a comparison and a debug listing are
// the concatenation over the class chain.

#include "engine/main/object/NiClassRecord.h"
#include "engine/main/object/NiDebugText.h"
#include "engine/main/object/NiRefObject.h"
#include "engine/main/object/NiRefPtr.h"

#include <cstdint>
#include <initializer_list>

class NiAllocGroup;
class NiCloneContext;
class NiSceneStream;

class NiObject : public NiRefObject
{
public:
    static const NiClassRecord ms_kClassRecord;
    virtual const NiClassRecord* GetClassRecord() const { return &ms_kClassRecord; }

    // A new object of the same class filled with CopyFieldsTo; the base
    // cannot be copied and returns itself.
    virtual NiObject* CreateCopy(NiCloneContext& context);
    virtual void LoadBinary(NiSceneStream& stream);
    virtual void LinkObjects(NiSceneStream& stream);
    // Adds this object to the stream; false when it was already added.
    virtual bool RegisterForStream(NiSceneStream& stream);
    virtual void SaveBinary(NiSceneStream& stream);
    virtual bool IsEqual(const NiObject* other) const;
    virtual void GetDebugStrings(NiDebugStrings& strings) const;
    virtual void FinishCopy(NiCloneContext& context);
    virtual void AfterLinkObjects(NiSceneStream& stream);
    virtual uint32_t GetBlockAllocationSize() const { return 0; }
    virtual NiAllocGroup* GetAllocGroup() const { return nullptr; }
    virtual void SetAllocGroup(NiAllocGroup*) {}

    // A copy that carries no names, with count 0 until the caller holds it.
    NiObject* Clone();
    NiObject* Clone(NiCloneContext& context);
    // The copy already made in this context, or a new one.
    NiObject* CreateSharedCopy(NiCloneContext& context);
    // A copy made by saving to memory and loading back; keeps names.
    NiRefPtr<NiObject> CreateDeepCopy();

    const char* GetClassName() const { return GetClassRecord()->GetName(); }

    // Registers each held object that is set, so that it is saved with its
    // holder. Field kinds outside the class call it too.
    static void RegisterHeld(NiSceneStream& stream, std::initializer_list<NiObject*> held);
    // For a RegisterForStream override: registers the held objects when the
    // base's call has just registered the object itself, and passes its
    // answer on.
    static bool RegisterWithHeld(bool registered, NiSceneStream& stream,
                                 std::initializer_list<NiObject*> held);

protected:
    NiObject() = default;
    void CopyFieldsTo(NiObject* destination, NiCloneContext& context) const;
};

using NiObjectPtr = NiRefPtr<NiObject>;

// In the body of a class that writes its own stream methods: its overrides
// of loading, linking, saving, comparison and debug text. Copying is declared
// on its own, as not every such class takes part in it.
#define NI_DECLARE_STREAM_METHODS                                                                  \
public:                                                                                            \
    void LoadBinary(NiSceneStream& stream) override;                                               \
    void LinkObjects(NiSceneStream& stream) override;                                              \
    bool RegisterForStream(NiSceneStream& stream) override;                                        \
    void SaveBinary(NiSceneStream& stream) override;                                               \
    bool IsEqual(const NiObject* other) const override;                                            \
    void GetDebugStrings(NiDebugStrings& strings) const override

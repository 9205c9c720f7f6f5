/*
 * Stores the stencil settings as independent values, and the setters take them without a range
 * check. The enum values are what files hold and what indexes the name tables beside the field
 * list. Renumbering an entry would therefore change the meaning of existing files, and a new one
 * needs a name in its table.
 */
#pragma once
// Stencil buffer testing and the actions taken on its outcome.

#include "engine/main/properties/NiTypedProperty.h"

#include <cstdint>

class NiStencilProperty : public NiTypedProperty<NiStencilProperty, NiProperty::STENCIL>
{
    NI_DECLARE_FIELD_CLASS;

public:
    // Note the order: TEST_NEVER and TEST_ALWAYS trade places compared with
    // the alpha and z-buffer test functions.
    enum TestFunc : uint32_t
    {
        TEST_NEVER,
        TEST_LESS,
        TEST_EQUAL,
        TEST_LESSEQUAL,
        TEST_GREATER,
        TEST_NOTEQUAL,
        TEST_GREATEREQUAL,
        TEST_ALWAYS,
        // Equals 8, the number of tests, and is no test itself; ACTION_MAX and DRAW_MAX count 6
        // and 4 in the same way.
        TEST_MAX
    };
    enum Action : uint32_t
    {
        ACTION_KEEP,
        ACTION_ZERO,
        ACTION_REPLACE,
        ACTION_INCREMENT,
        ACTION_DECREMENT,
        ACTION_INVERT,
        ACTION_MAX
    };
    enum DrawMode : uint32_t
    {
        DRAW_CCW_OR_BOTH,
        DRAW_CCW,
        DRAW_CW,
        DRAW_BOTH,
        DRAW_MAX
    };

    NiStencilProperty() = default;

    bool GetStencilOn() const { return m_bEnable; }
    void SetStencilOn(bool on) { m_bEnable = on; }
    TestFunc GetStencilFunction() const { return m_eTest; }
    void SetStencilFunction(TestFunc test) { m_eTest = test; }
    uint32_t GetStencilReference() const { return m_uiRef; }
    void SetStencilReference(uint32_t reference) { m_uiRef = reference; }
    uint32_t GetStencilMask() const { return m_uiMask; }
    void SetStencilMask(uint32_t mask) { m_uiMask = mask; }
    Action GetStencilFailAction() const { return m_eFailAction; }
    void SetStencilFailAction(Action action) { m_eFailAction = action; }
    // Applies when the stencil test passes but the depth test fails. The fail action covers a
    // failed stencil test, the pass action the case where both pass.
    Action GetStencilPassZFailAction() const { return m_eZFailAction; }
    void SetStencilPassZFailAction(Action action) { m_eZFailAction = action; }
    Action GetStencilPassAction() const { return m_ePassAction; }
    void SetStencilPassAction(Action action) { m_ePassAction = action; }
    DrawMode GetDrawMode() const { return m_eDrawMode; }
    void SetDrawMode(DrawMode mode) { m_eDrawMode = mode; }

private:
    bool m_bEnable = false;
    TestFunc m_eTest = TEST_GREATER;
    uint32_t m_uiRef = 0;
    // All bits set, so no bit is masked out until a caller narrows it.
    uint32_t m_uiMask = 0xFFFFFFFF;
    Action m_eFailAction = ACTION_KEEP;
    Action m_eZFailAction = ACTION_KEEP;
    Action m_ePassAction = ACTION_INCREMENT;
    DrawMode m_eDrawMode = DRAW_CCW_OR_BOTH;
};

extern template class NiFieldObject<NiStencilProperty, NiProperty>;

using NiStencilPropertyPtr = NiRefPtr<NiStencilProperty>;

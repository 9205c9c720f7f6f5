/*
 * Makes the shader on first request and then keeps it.
 */
#include "engine/shaders/nsf/NSFParsedShader.h"

NSBShader* NSFParsedShader::GetShader()
{
    if (!m_spShader)
    {
        m_spShader = new NSBShader;
    }
    return m_spShader;
}

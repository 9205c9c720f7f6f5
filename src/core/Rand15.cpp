/*
 * Steps the state modulo 2^32 and returns its bits 16 to 30; state 1 gives 41.
 */
#include "core/Rand15.h"

uint32_t Rand15::Next()
{
    m_state = m_state * 214013u + 2531011u;
    return (m_state >> 16) & kMax;
}

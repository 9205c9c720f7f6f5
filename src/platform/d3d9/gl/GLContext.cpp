/*
 * Creates an OpenGL context on an SDL window, makes it current on demand and tallies the resources
 * living on it. A GLDefaultPoolTicket adds itself to the tallies when made and takes the same
 * amounts off when destroyed.
 */
#include "platform/d3d9/gl/GLContext.h"

#include <SDL.h>

std::shared_ptr<GLContext> GLContext::Create(SDL_Window* window, std::string& error)
{
    if (!window)
    {
        error = "no window";
        return nullptr;
    }
    // SDL reads these attributes when it creates the context, so they must be set before
    // SDL_GL_CreateContext.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    // The back buffer and depth buffer are framebuffer objects; the window
    // only shows what Present copies to it.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
    {
        error = SDL_GetError();
        return nullptr;
    }
    return std::shared_ptr<GLContext>(new GLContext(window, context));
}

GLContext::GLContext(SDL_Window* window, void* context) : m_pkWindow(window), m_pkContext(context)
{
}

GLContext::~GLContext()
{
    // The context is detached only when it is the current one, so another device's context stays
    // current.
    if (SDL_GL_GetCurrentContext() == m_pkContext)
    {
        SDL_GL_MakeCurrent(m_pkWindow, nullptr);
    }
    SDL_GL_DeleteContext(m_pkContext);
}

void GLContext::MakeCurrent()
{
    if (SDL_GL_GetCurrentContext() != m_pkContext)
    {
        SDL_GL_MakeCurrent(m_pkWindow, m_pkContext);
    }
}

// The byte size is passed as a positive number both times and change gives the sign: a 4096-byte
// buffer adds 4096 with 1 and takes 4096 off with -1.
void GLContext::AddLiveResource(D3DRESOURCETYPE type, int64_t bytes, int change)
{
    m_live[type].count += change;
    m_live[type].bytes += change * bytes;
}

GLDefaultPoolTicket::GLDefaultPoolTicket(std::shared_ptr<GLContext> context, bool defaultPool,
                                         D3DRESOURCETYPE type, int64_t bytes)
    : m_spContext(std::move(context)), m_bDefaultPool(defaultPool), m_eType(type), m_bytes(bytes)
{
    // A ticket without a context counts nothing, here and in the destructor.
    if (m_spContext)
    {
        m_spContext->AddLiveResource(m_eType, m_bytes, 1);
        if (m_bDefaultPool)
        {
            m_spContext->AddDefaultPoolResource(1);
        }
    }
}

GLDefaultPoolTicket::~GLDefaultPoolTicket()
{
    if (m_spContext)
    {
        m_spContext->AddLiveResource(m_eType, m_bytes, -1);
        if (m_bDefaultPool)
        {
            m_spContext->AddDefaultPoolResource(-1);
        }
    }
}

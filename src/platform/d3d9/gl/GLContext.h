#pragma once
// The OpenGL context of a GL device on its window. Every GL object of the
// device holds it, so the context outlives the last texture or buffer the
// application still holds after releasing the device. It also counts the
// live resources of the default pool, which a device reset must not outlive,
// and the live resources and bytes of each type for the resource-manager query.

#include "platform/d3d9/D3D9Types.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

class GLContext
{
public:
    // A 3.3 core context on the window, null with the reason when there is none.
    static std::shared_ptr<GLContext> Create(SDL_Window* window, std::string& error);
    ~GLContext();
    GLContext(const GLContext&) = delete;
    GLContext& operator=(const GLContext&) = delete;

    // Makes this context current on the calling thread, when it is not.
    void MakeCurrent();
    SDL_Window* GetWindow() const { return m_pkWindow; }

    int GetDefaultPoolResources() const { return m_iDefaultPoolResources; }
    void AddDefaultPoolResource(int change) { m_iDefaultPoolResources += change; }

    struct ResourceTally
    {
        int64_t count = 0;
        int64_t bytes = 0;
    };
    const ResourceTally& GetLiveResources(D3DRESOURCETYPE type) const { return m_live[type]; }
    void AddLiveResource(D3DRESOURCETYPE type, int64_t bytes, int change);

private:
    GLContext(SDL_Window* window, void* context);

    SDL_Window* m_pkWindow;
    void* m_pkContext;
    int m_iDefaultPoolResources = 0;
    std::array<ResourceTally, D3DRTYPECOUNT> m_live{};
};

// Counts a resource as live, and as one of the default pool when it is, for
// as long as it exists.
class GLDefaultPoolTicket
{
public:
    GLDefaultPoolTicket(std::shared_ptr<GLContext> context, bool defaultPool, D3DRESOURCETYPE type,
                        int64_t bytes);
    ~GLDefaultPoolTicket();
    GLDefaultPoolTicket(const GLDefaultPoolTicket&) = delete;
    GLDefaultPoolTicket& operator=(const GLDefaultPoolTicket&) = delete;

private:
    std::shared_ptr<GLContext> m_spContext;
    bool m_bDefaultPool;
    D3DRESOURCETYPE m_eType;
    int64_t m_bytes;
};

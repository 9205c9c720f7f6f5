/*
 * Opens a square window, creates a Direct3D 9 device for it on the GL backend and holds both for
 * the object's lifetime. The constructor does all the set-up and reports failure only through a
 * null Get(), so callers check that before drawing.
 */
#pragma once
// A GL device on a window of the given size (X8R8G8B8, D24S8), for benchmarks
// that draw through SDL's offscreen driver on Mesa. Null device when none can be made.

#include "platform/d3d9/gl/GLDirect3D9.h"
#include "platform/window/WinUser.h"

class BenchGLDevice
{
public:
    explicit BenchGLDevice(UINT size)
    {
        WNDCLASSEXW windowClass;
        windowClass.lpfnWndProc = &Procedure;
        windowClass.lpszClassName = u"GLBench";
        RegisterClassExW(&windowClass);
        m_window = CreateWindowExW(0, u"GLBench", u"GL bench", WS_CAPTION, 0, 0, int(size),
                                   int(size), nullptr, nullptr, nullptr, nullptr);
        m_pkD3D = GLDirect3D9::Make();
        D3DPRESENT_PARAMETERS parameters;
        parameters.BackBufferWidth = size;
        parameters.BackBufferHeight = size;
        parameters.BackBufferFormat = D3DFMT_X8R8G8B8;
        parameters.SwapEffect = D3DSWAPEFFECT_DISCARD;
        parameters.hDeviceWindow = m_window;
        parameters.Windowed = TRUE;
        parameters.EnableAutoDepthStencil = TRUE;
        parameters.AutoDepthStencilFormat = D3DFMT_D24S8;
        // Without a window the && skips CreateDevice and the pointer keeps its null initialiser; a
        // failed call sets it back to null.
        if (m_window && FAILED(m_pkD3D->CreateDevice(0, D3DDEVTYPE_HAL, m_window,
                                                     D3DCREATE_HARDWARE_VERTEXPROCESSING,
                                                     &parameters, &m_pkDevice)))
        {
            m_pkDevice = nullptr;
        }
    }
    ~BenchGLDevice()
    {
        // Teardown runs in reverse order of creation: the device goes before the interface that
        // made it, and the window it presents to goes last.
        if (m_pkDevice)
        {
            m_pkDevice->Release();
        }
        m_pkD3D->Release();
        if (m_window)
        {
            DestroyWindow(m_window);
        }
    }
    // A copy would release the same pointers and destroy the same window twice.
    BenchGLDevice(const BenchGLDevice&) = delete;
    BenchGLDevice& operator=(const BenchGLDevice&) = delete;

    // No reference is added, so the pointer is borrowed and must not outlive this object.
    IDirect3DDevice9* Get() const { return m_pkDevice; }

private:
    static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        return DefWindowProcW(window, message, wParam, lParam);
    }

    HWND m_window = nullptr;
    IDirect3D9* m_pkD3D = nullptr;
    IDirect3DDevice9* m_pkDevice = nullptr;
};

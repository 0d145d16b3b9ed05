#include "win32/accessible_annotation.h"

// clang-format off
#include <initguid.h>  // the annotation's GUIDs defined here, before the header declares them
#include <oleacc.h>
// clang-format on

#include <string>

#include "win32/wide_text.h"

void SetAccessibleDescription(HWND control, std::string_view utf8) {
    // The annotation service is a COM object of the program's thread.
    static const bool comReady = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    if (!comReady) return;
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
        return;
    }
    MSAAPROPID property = PROPID_ACC_DESCRIPTION;
    if (utf8.empty()) {
        services->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &property,
                                 1);
    } else {
        const std::wstring text = ToWide(utf8);
        services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property,
                                 text.c_str());
    }
    services->Release();
}

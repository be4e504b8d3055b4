// What a screen reader finds on the form: the field is named by its sentence,
// read back through the system's accessibility interface.
#include "form_fixture.h"

#include <oleacc.h>

#include <cstdio>
#include <string>

namespace rose::test {
namespace {

using AccessibleObjectFromWindowFunction = HRESULT(WINAPI *)(HWND, DWORD, REFIID, void **);

// The accessible name of `window`'s client object, or what went wrong.
std::wstring accessibleName(HWND window) {
    const HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
    if (!oleacc)
        return L"<oleacc.dll is missing>";
    const auto fromWindow = reinterpret_cast<AccessibleObjectFromWindowFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(oleacc, "AccessibleObjectFromWindow")));
    if (!fromWindow)
        return L"<no AccessibleObjectFromWindow>";
    IAccessible *object = nullptr;
    const HRESULT found = fromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                     reinterpret_cast<void **>(&object));
    if (FAILED(found) || !object)
        return L"<AccessibleObjectFromWindow: " + std::to_wstring(found) + L">";
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    const HRESULT named = object->get_accName(self, &name);
    object->Release();
    if (FAILED(named) || !name)
        return L"<get_accName: " + std::to_wstring(named) + L">";
    std::wstring result(name, SysStringLen(name));
    SysFreeString(name);
    return result;
}

class Accessibility : public Form1Window {};

// What the system's accessibility property service answers, as the field uses it.
HRESULT propertyServiceAnswer(HWND window) {
    IAccPropServices *services = nullptr;
    HRESULT result = CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                      IID_IAccPropServices, reinterpret_cast<void **>(&services));
    if (FAILED(result))
        return result;
    result = services->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                      PROPID_ACC_DESCRIPTION, L"probe");
    services->Release();
    return result;
}

TEST_F(Accessibility, TheFieldIsNamedByItsSentence) {
    const HRESULT service = propertyServiceAnswer(form->Edit1->Handle());
    std::printf("accessibility property service: 0x%08lx\n", static_cast<unsigned long>(service));
    const std::wstring name = accessibleName(form->Edit1->Handle());
    // Wine's property service stores nothing (SetHwndPropStr answers E_NOTIMPL)
    // and its edit object then has no name (get_accName answers S_FALSE).
    if (service == E_NOTIMPL)
        GTEST_SKIP() << "the system's accessibility property service answers E_NOTIMPL; "
                     << "the field's name reads " << testing::PrintToString(name);
    EXPECT_TRUE(name.starts_with(L"Na oplotenie") && name.ends_with(L"m."))
        << "the field's accessible name: " << testing::PrintToString(name);
}

} // namespace
} // namespace rose::test

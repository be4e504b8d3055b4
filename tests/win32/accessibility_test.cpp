// What a screen reader finds on the form: the field is named by its sentence,
// read back through the system's accessibility interface.
#include "form_fixture.h"

#include <oleacc.h>

#include <string>

namespace rose::test {
namespace {

using AccessibleObjectFromWindowFunction = HRESULT(WINAPI *)(HWND, DWORD, REFIID, void **);

// What a screen reader reads of `window`'s client object: its name and role,
// or what went wrong.
struct Read {
    std::wstring name;
    long role = 0;
};

Read readAccessible(HWND window) {
    const HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
    if (!oleacc)
        return {L"<oleacc.dll is missing>"};
    const auto fromWindow = reinterpret_cast<AccessibleObjectFromWindowFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(oleacc, "AccessibleObjectFromWindow")));
    if (!fromWindow)
        return {L"<no AccessibleObjectFromWindow>"};
    IAccessible *object = nullptr;
    const HRESULT found = fromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                     reinterpret_cast<void **>(&object));
    if (FAILED(found) || !object)
        return {L"<AccessibleObjectFromWindow: " + std::to_wstring(found) + L">"};
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    Read read;
    BSTR name = nullptr;
    const HRESULT named = object->get_accName(self, &name);
    if (FAILED(named) || !name) {
        read.name = L"<get_accName: " + std::to_wstring(named) + L">";
    } else {
        read.name.assign(name, SysStringLen(name));
        SysFreeString(name);
    }
    VARIANT role{};
    if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4)
        read.role = role.lVal;
    object->Release();
    return read;
}

class Accessibility : public Form1Window {};

// The name a screen reader reads: the field's answer to WM_GETOBJECT, taken
// through the system's own accessibility functions. Everything else is the
// system's standard object for an edit control.
TEST_F(Accessibility, TheFieldIsNamedByItsSentence) {
    const Read read = readAccessible(form->Edit1->Handle());
    EXPECT_TRUE(read.name.starts_with(L"Na oplotenie") && read.name.ends_with(L"m."))
        << "the field's accessible name: " << testing::PrintToString(read.name);
    EXPECT_EQ(read.role, ROLE_SYSTEM_TEXT);
}

} // namespace
} // namespace rose::test

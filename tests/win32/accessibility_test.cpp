// What a screen reader finds on the form: the field is named by its sentence,
// and the result line is announced at each press of the button, read back
// through the system's accessibility interface.
#include "form_fixture.h"

#include <oleacc.h>

#include <string>
#include <vector>

namespace rose::test {
namespace {

using AccessibleObjectFromWindowFunction = HRESULT(WINAPI *)(HWND, DWORD, REFIID, void **);
using AccessibleObjectFromEventFunction = HRESULT(WINAPI *)(HWND, DWORD, DWORD, IAccessible **,
                                                            VARIANT *);

// What a screen reader reads of `window`'s client object: its name and role,
// or what went wrong.
struct Read {
    std::wstring name;
    long role = 0;
};

// The name and role of `child` of `object`, which is released.
Read readAndRelease(IAccessible *object, const VARIANT &child) {
    Read read;
    BSTR name = nullptr;
    const HRESULT named = object->get_accName(child, &name);
    if (FAILED(named) || !name) {
        read.name = L"<get_accName: " + std::to_wstring(named) + L">";
    } else {
        read.name.assign(name, SysStringLen(name));
        SysFreeString(name);
    }
    VARIANT role{};
    if (SUCCEEDED(object->get_accRole(child, &role)) && role.vt == VT_I4)
        read.role = role.lVal;
    object->Release();
    return read;
}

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
    return readAndRelease(object, self);
}

// What a screen reader reads of the object an event names, taken as it takes
// it (AccessibleObjectFromEvent): name and role.
Read readEventObject(HWND window, LONG object, LONG child) {
    const HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
    if (!oleacc)
        return {L"<oleacc.dll is missing>"};
    const auto fromEvent = reinterpret_cast<AccessibleObjectFromEventFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(oleacc, "AccessibleObjectFromEvent")));
    if (!fromEvent)
        return {L"<no AccessibleObjectFromEvent>"};
    IAccessible *accessible = nullptr;
    VARIANT which{};
    const HRESULT found = fromEvent(window, static_cast<DWORD>(object), static_cast<DWORD>(child),
                                    &accessible, &which);
    if (FAILED(found) || !accessible)
        return {L"<AccessibleObjectFromEvent: " + std::to_wstring(found) + L">"};
    return readAndRelease(accessible, which);
}

// The events heard by the hook, as a screen reader's hook hears them.
struct Heard {
    DWORD event = 0;
    HWND window = nullptr;
    LONG object = 0;
    LONG child = 0;
};
std::vector<Heard> heard;

void CALLBACK onWinEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                         DWORD) {
    heard.push_back({event, window, object, child});
}

class Accessibility : public Form1Window {};

// The name a screen reader reads: the field's answer to WM_GETOBJECT, taken
// through the system's own accessibility functions. Everything else is the
// system's standard object for an edit control.
TEST_F(Accessibility, TheFieldIsNamedByItsSentence) {
    const Read read = readAccessible(form->lengthField()->Handle());
    EXPECT_TRUE(read.name.starts_with(L"Na oplotenie") && read.name.ends_with(L"m."))
        << "the field's accessible name: " << testing::PrintToString(read.name);
    EXPECT_EQ(read.role, ROLE_SYSTEM_TEXT);
}

// The labels are painted by the form, not windows of their own: a screen
// reader walking the form's children (1 to the child count) finds each of
// them as static text named by its caption, after the field and the button.
TEST_F(Accessibility, TheFormListsItsLabels) {
    const HMODULE oleacc = LoadLibraryW(L"oleacc.dll");
    ASSERT_NE(oleacc, nullptr);
    const auto fromWindow = reinterpret_cast<AccessibleObjectFromWindowFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(oleacc, "AccessibleObjectFromWindow")));
    ASSERT_NE(fromWindow, nullptr);
    IAccessible *object = nullptr;
    ASSERT_EQ(fromWindow(form->Handle(), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                         reinterpret_cast<void **>(&object)),
              S_OK);
    long count = 0;
    ASSERT_EQ(object->get_accChildCount(&count), S_OK);
    std::vector<std::wstring> statics;
    for (long id = 1; id <= count; ++id) {
        VARIANT child{};
        child.vt = VT_I4;
        child.lVal = id;
        VARIANT role{};
        BSTR name = nullptr;
        if (SUCCEEDED(object->get_accRole(child, &role)) && role.vt == VT_I4 &&
            role.lVal == ROLE_SYSTEM_STATICTEXT && SUCCEEDED(object->get_accName(child, &name)) &&
            name) {
            statics.emplace_back(name, SysStringLen(name));
            SysFreeString(name);
        }
    }
    object->Release();
    ASSERT_EQ(statics.size(), 4u) << count << " children";
    EXPECT_EQ(statics[0], L"Z\u00c1HON RU\u017d\u00cd");
    EXPECT_TRUE(statics[1].starts_with(L"Na oplotenie") && statics[1].ends_with(L"m."));
    EXPECT_EQ(statics[2], L"Aka dlh\u00e1 je strana z\u00e1honu?");
    EXPECT_EQ(statics[3], L""); // the result line, before any result
}

// After "Výpočet", a screen reader hears of the result line though the focus
// stays on the button: the live region's event, and the name change that
// older screen readers (and wine) know. Each names an object that reads the
// new result as static text.
TEST_F(Accessibility, TheResultLineIsAnnounced) {
    constexpr DWORD kLiveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED
    heard.clear();
    const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_NAMECHANGE, kLiveRegionChanged, nullptr, onWinEvent,
                        GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    form->lengthField()->SetText("20");
    ASSERT_EQ(focus(), form->computeButton()->Handle());
    press(VK_RETURN);
    ASSERT_EQ(form->resultLine()->Caption(), "Strana záhonu ma dĺžku5m.");
    for (const DWORD event : {kLiveRegionChanged, static_cast<DWORD>(EVENT_OBJECT_NAMECHANGE)}) {
        SCOPED_TRACE(testing::Message() << "event 0x" << std::hex << event);
        const auto of = [&] {
            for (const Heard &h : heard) {
                if (h.event == event && h.window == form->Handle() && h.object == OBJID_CLIENT)
                    return &h;
            }
            return static_cast<const Heard *>(nullptr);
        };
        ASSERT_TRUE(pumpUntil([&] { return of() != nullptr; }))
            << "no such event for the form's client area; heard " << heard.size() << " events";
        const Heard found = *of();
        const Read read = readEventObject(found.window, found.object, found.child);
        EXPECT_EQ(read.name, L"Strana z\u00e1honu ma d\u013a\u017eku5m.");
        EXPECT_EQ(read.role, ROLE_SYSTEM_STATICTEXT);
    }
    UnhookWinEvent(hook);
}

// Each press of "Výpočet" is heard once, the same result again too: a pupil
// who can't see the line must hear that the button worked. A marker event
// raised after each press comes behind everything the press raised, so the
// count is complete when the marker is heard.
TEST_F(Accessibility, EachPressIsAnnouncedOnce) {
    constexpr DWORD kLiveRegionChanged = 0x8019; // EVENT_OBJECT_LIVEREGIONCHANGED
    constexpr LONG kMarker = 0x5a5a;             // an object id of the test's own
    const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_NAMECHANGE, kLiveRegionChanged, nullptr, onWinEvent,
                        GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    // The field's text before each press: a new result, then the same again.
    const struct {
        const char *input;
        const char *result;
    } presses[] = {
        {"20", "Strana záhonu ma dĺžku5m."}, {"20", "Strana záhonu ma dĺžku5m."},
        {"36", "Strana záhonu ma dĺžku9m."}, {"36", "Strana záhonu ma dĺžku9m."},
        {"36", "Strana záhonu ma dĺžku9m."},
    };
    int number = 0;
    for (const auto &step : presses) {
        SCOPED_TRACE(testing::Message() << "press " << ++number << " with " << step.input);
        form->lengthField()->SetText(step.input);
        ASSERT_EQ(focus(), form->computeButton()->Handle());
        heard.clear();
        press(VK_RETURN);
        ASSERT_EQ(form->resultLine()->Caption(), step.result);
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, form->Handle(), kMarker, CHILDID_SELF);
        ASSERT_TRUE(pumpUntil([&] {
            for (const Heard &h : heard) {
                if (h.object == kMarker)
                    return true;
            }
            return false;
        })) << "the marker was never heard";
        for (const DWORD event :
             {kLiveRegionChanged, static_cast<DWORD>(EVENT_OBJECT_NAMECHANGE)}) {
            int count = 0;
            for (const Heard &h : heard) {
                if (h.event == event && h.window == form->Handle() && h.object == OBJID_CLIENT)
                    ++count;
            }
            EXPECT_EQ(count, 1) << "event 0x" << std::hex << event;
        }
    }
    UnhookWinEvent(hook);
}

} // namespace
} // namespace rose::test

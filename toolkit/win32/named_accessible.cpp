/*
 * Wraps the system's standard accessible object for a window, so that a screen reader gets a name
 * given by the program or finds painted parts numbered after the child windows. A WM_GETOBJECT
 * question enters through one of two answer functions, which differ in whether they pass on a name
 * or parts; the shared path behind them creates the standard object, wraps it and turns the
 * wrapper into the message's result. The wrapper forwards what it doesn't answer itself. Part ids
 * sent with events and part ids resolved in the wrapper rest on the same count of child windows,
 * so both sides must change together.
 */
#include "toolkit/win32/named_accessible.h"

#include <oleacc.h>

#include <utility>

namespace rose {
namespace {

using CreateStdAccessibleObjectFunction = HRESULT(WINAPI *)(HWND, LONG, REFIID, void **);
using LresultFromObjectFunction = LRESULT(WINAPI *)(REFIID, WPARAM, LPUNKNOWN);

// Either pointer stays null when the library or its export can't be found, so both are tested
// before use.
struct Oleacc {
    CreateStdAccessibleObjectFunction createStandard = nullptr;
    LresultFromObjectFunction lresultFromObject = nullptr;
};

// Casting by way of void (*)() keeps compilers that warn about casts between unlike function types
// quiet. A missing export comes out as null.
template <typename Function> Function lookUp(HMODULE module, const char *name) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

const Oleacc &oleacc() {
    // A local static is initialized once, even when several threads arrive together, so a failed
    // load is remembered as well and not tried again. The module is not freed, which keeps the
    // stored pointers valid.
    static const Oleacc functions = [] {
        Oleacc found;
        if (const HMODULE module = LoadLibraryW(L"oleacc.dll")) {
            found.createStandard =
                lookUp<CreateStdAccessibleObjectFunction>(module, "CreateStdAccessibleObject");
            found.lresultFromObject =
                lookUp<LresultFromObjectFunction>(module, "LresultFromObject");
        }
        return found;
    }();
    return functions;
}

// EVENT_OBJECT_LIVEREGIONCHANGED, which older headers lack.
constexpr DWORD kLiveRegionChanged = 0x8019;

// The type is tested first because lVal has a meaning only in a VT_I4 variant. CHILDID_SELF is 0,
// so it can't collide with children numbered from 1.
bool isSelf(const VARIANT &child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The number of `window`'s child windows, which the standard object numbers.
LONG childWindowCount(HWND window) {
    LONG count = 0;
    // GetWindow steps through siblings on one level: grandchildren are not counted, hidden
    // children are.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        ++count;
    return count;
}

// The standard object, with its own name replaced where one is given, and
// parts after its children; every other question goes to the standard object.
class NamedAccessible final : public IAccessible {
public:
    // Takes over the caller's reference to `standard` without an AddRef, and the destructor gives
    // it back. `standard` must not be null, since forwarded calls use it unchecked. `window`
    // matters only with parts: it supplies the child count and the origin of their bounds.
    NamedAccessible(IAccessible *standard, std::optional<std::wstring> name, HWND window = nullptr,
                    std::vector<AccessiblePart> parts = {})
        : standard_(standard), name_(std::move(name)), window_(window), parts_(std::move(parts)) {}
    NamedAccessible(const NamedAccessible &) = delete;
    NamedAccessible &operator=(const NamedAccessible &) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void **object) override {
        if (!object)
            return E_POINTER;
        // These interfaces must lead back to the wrapper, or the caller would get the standard
        // object's name and children. IUnknown has to give the same pointer each time, because COM
        // tells objects apart by it.
        if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) ||
            iid == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible *>(this);
            AddRef();
            return S_OK;
        }
        // What else the standard object offers (IOleWindow, IEnumVARIANT).
        return standard_->QueryInterface(iid, object);
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because the member is gone once the object has deleted
        // itself.
        const long left = --references_;
        if (left == 0)
            delete this;
        return static_cast<ULONG>(left);
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override {
        return standard_->GetTypeInfoCount(count);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo **info) override {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR *names, UINT count, LCID locale,
                                            DISPID *ids) override {
        return standard_->GetIDsOfNames(iid, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                     DISPPARAMS *parameters, VARIANT *result, EXCEPINFO *exception,
                                     UINT *argumentError) override {
        return standard_->Invoke(id, iid, locale, flags, parameters, result, exception,
                                 argumentError);
    }

    // A part's text is tried first, then the given name for the object itself; other ids keep the
    // name the standard object has for them. The test is on the optional, not on its length, so a
    // name that is given but empty still replaces the standard one.
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override {
        const std::wstring *given = nullptr;
        if (const AccessiblePart *named = part(child))
            given = &named->name;
        else if (isSelf(child) && name_)
            given = &*name_;
        if (!given)
            return standard_->get_accName(child, name);
        if (!name)
            return E_POINTER;
        *name = SysAllocStringLen(given->data(), static_cast<UINT>(given->size()));
        // An empty text still yields an allocated BSTR, so null means that memory ran out. The
        // caller frees the string.
        return *name ? S_OK : E_OUTOFMEMORY;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override {
        return standard_->get_accParent(parent);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long *count) override {
        const HRESULT result = standard_->get_accChildCount(count);
        // The parts are added only to a count that was really delivered. Where the standard object
        // reports 3 children and there are 2 parts, the caller sees 5.
        if (SUCCEEDED(result) && count)
            *count += static_cast<long>(parts_.size());
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override {
        if (!part(child))
            return standard_->get_accChild(child, object);
        // A part is a simple element: the parent answers for it.
        if (!object)
            return E_POINTER;
        *object = nullptr;
        // S_FALSE passes a SUCCEEDED test, so a caller may go on to look at the pointer; that is
        // why it is cleared first.
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *text) override {
        return standard_->get_accDescription(child, text);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override {
        if (!part(child))
            return standard_->get_accRole(child, role);
        if (!role)
            return E_POINTER;
        role->vt = VT_I4;
        role->lVal = ROLE_SYSTEM_STATICTEXT;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override {
        if (!part(child))
            return standard_->get_accState(child, state);
        if (!state)
            return E_POINTER;
        state->vt = VT_I4;
        // The state is a set of bits; with this one alone a part reads as text that can't take the
        // focus.
        state->lVal = STATE_SYSTEM_READONLY;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, long *topic) override {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) override {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *child) override {
        return standard_->get_accFocus(child);
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *children) override {
        return standard_->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long *left, long *top, long *width, long *height,
                                          VARIANT child) override {
        const AccessiblePart *located = part(child);
        if (!located)
            return standard_->accLocation(left, top, width, height, child);
        if (!left || !top || !width || !height)
            return E_POINTER;
        // Accessible locations are in screen coordinates, while a part's bounds are relative to
        // the client area. Only the corner needs converting, as the size is a difference. Bounds
        // of 10, 20, 110, 36 in a client area that starts at 300, 200 on the screen give left 310,
        // top 220, width 100 and height 16.
        POINT corner{located->bounds.left, located->bounds.top};
        ClientToScreen(window_, &corner);
        *left = corner.x;
        *top = corner.y;
        *width = located->bounds.right - located->bounds.left;
        *height = located->bounds.bottom - located->bounds.top;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT *end) override {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT *child) override {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_->put_accValue(child, value);
    }

private:
    // Private, so that the object can be neither put on the stack nor deleted from outside: it
    // ends through Release.
    ~NamedAccessible() { standard_->Release(); }

    // The part that `child` names, or nullptr.
    const AccessiblePart *part(const VARIANT &child) const {
        // Leaving early without parts means that the window isn't touched, so a wrapper that only
        // carries a name works with the default null window.
        if (parts_.empty() || child.vt != VT_I4)
            return nullptr;
        // The child windows are counted anew for each question, so a part's id moves when a child
        // is created or destroyed. With 3 child windows and 2 parts, ids 4 and 5 give indexes 0
        // and 1, and 6 is refused.
        const LONG first = childWindowCount(window_) + 1;
        if (child.lVal < first || child.lVal - first >= static_cast<LONG>(parts_.size()))
            return nullptr;
        return &parts_[static_cast<std::size_t>(child.lVal - first)];
    }

    IAccessible *standard_;
    // Without a value, the standard object's own name stands.
    std::optional<std::wstring> name_;
    HWND window_;
    // Fixed at construction, so the pointers that part() returns stay valid as long as the wrapper
    // lives.
    std::vector<AccessiblePart> parts_;
    // Starts at 1 for the creator, which answerWith gives back once the answer is made.
    long references_ = 1;
};

// The standard client object of `window`, in the wrapper, as an answer to
// WM_GETOBJECT; nothing where it asks for another object or none can be made.
std::optional<LRESULT> answerWith(HWND window, WPARAM wParam, LPARAM lParam,
                                  std::optional<std::wstring> name,
                                  std::vector<AccessiblePart> parts) {
    // Object ids are negative 32-bit numbers, and in a 64-bit process lParam may arrive without
    // its sign extended. The cast compares the low 32 bits only.
    if (static_cast<LONG>(lParam) != OBJID_CLIENT)
        return std::nullopt;
    const Oleacc &functions = oleacc();
    if (!functions.createStandard || !functions.lresultFromObject)
        return std::nullopt;
    IAccessible *standard = nullptr;
    if (FAILED(functions.createStandard(window, OBJID_CLIENT, __uuidof(IAccessible),
                                        reinterpret_cast<void **>(&standard))) ||
        !standard)
        return std::nullopt;
    auto *named = new NamedAccessible(standard, std::move(name), window, std::move(parts));
    // The answer holds a reference of its own until the asker takes the object.
    const LRESULT answer = functions.lresultFromObject(__uuidof(IAccessible), wParam, named);
    // Gives back the creator's reference whether or not the call above succeeded. After a failure
    // nobody else holds the wrapper, so this deletes it and releases the standard object with it;
    // `named` must not be used below.
    named->Release();
    // A failure is a COM error code, so negative.
    if (answer < 0)
        return std::nullopt;
    return answer;
}

} // namespace

// With no parts, part() finds nothing, and the object's own name is all that differs from the
// standard answer.
std::optional<LRESULT> answerNamedAccessible(HWND window, WPARAM wParam, LPARAM lParam,
                                             const std::wstring &name) {
    return answerWith(window, wParam, lParam, name, {});
}

// The parts are moved into the wrapper, which can outlive this call for as long as a screen reader
// holds it.
std::optional<LRESULT> answerAccessibleWithParts(HWND window, WPARAM wParam, LPARAM lParam,
                                                 std::vector<AccessiblePart> parts) {
    return answerWith(window, wParam, lParam, std::nullopt, std::move(parts));
}

// The reverse of NamedAccessible::part(): with 3 child windows, index 0 becomes id 4. `index` is
// not checked against the number of parts, which isn't known here.
LONG partChildId(HWND window, std::size_t index) {
    return childWindowCount(window) + 1 + static_cast<LONG>(index);
}

void announcePart(HWND window, std::size_t index) {
    // The event that screen readers read a live region by, and the name
    // change, which is what older ones (and wine) know of it.
    for (const DWORD event : {kLiveRegionChanged, static_cast<DWORD>(EVENT_OBJECT_NAMECHANGE)}) {
        // Working out the id walks the child windows, so it waits until something listens. The
        // event carries ids and no text: a listener asks back for the name, so the window must
        // already answer with the new text when this is called.
        if (IsWinEventHookInstalled(event))
            NotifyWinEvent(event, window, OBJID_CLIENT, partChildId(window, index));
    }
}

} // namespace rose

// What every control of the browser backend is: an element of the page,
// named by its number, and found again by it when the page hands an event over.
#pragma once

#include "toolkit/component_interfaces.h"
#include "toolkit/web/protocol.h"

namespace rose::web {

class Element {
public:
    // Makes the page's element of `kind` on the form `form`.
    Element(ElementKind kind, int form);
    virtual ~Element();
    Element(const Element &) = delete;
    Element &operator=(const Element &) = delete;

    int id() const { return id_; }
    // The control whose element is `id`, or nullptr.
    static Element *find(int id);

    // The page's events for the element, as dispatch() hands them on.
    virtual void focused() {}
    virtual void blurred() {}
    // The main mouse button went down on the element, and up again (wherever).
    virtual void pressed() {}
    virtual void released() {}
    virtual void clicked() {}
    // The viewport has changed its size (a form's event).
    virtual void resized() {}

protected:
    void setName(const std::string &name);
    void setBounds(const Bounds &bounds);

private:
    int id_;
};

} // namespace rose::web

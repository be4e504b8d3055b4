/*
 * Ties each control to its page element by number, so that an event carrying the number leads back
 * to the object. Constructor and destructor keep the map in step; it owns nothing.
 */
#include "toolkit/web/element.h"

#include "toolkit/web/dom.h"

#include <map>

namespace rose::web {
namespace {

std::map<int, Element *> &elements() {
    static std::map<int, Element *> all;
    return all;
}

} // namespace

Element::Element(ElementKind kind, int form) : id_(rose_dom_create(static_cast<int>(kind), form)) {
    elements()[id_] = this;
}

Element::~Element() {
    // Unregistered first, so find() no longer returns an object being destroyed.
    elements().erase(id_);
    rose_dom_remove(id_);
}

Element *Element::find(int id) {
    const auto found = elements().find(id);
    return found == elements().end() ? nullptr : found->second;
}

void Element::setName(const std::string &name) {
    rose_dom_set_attribute(id_, "data-name", name.c_str());
}

void Element::setBounds(const Bounds &bounds) {
    rose_dom_set_bounds(id_, bounds.left, bounds.top, bounds.width, bounds.height);
}

} // namespace rose::web

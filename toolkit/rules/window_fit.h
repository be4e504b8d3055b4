// How a window of a fixed layout stands in the room it is given, the same
// for every backend: the page hands in its viewport, a desktop the free
// area of the window's screen, and each does what it gets back (scales the
// window, gives it scroll bars, scrolls its client area).
#pragma once

#include "toolkit/rules/prompt_place.h"

namespace rose {

// The factor the page draws a window `windowWidth` CSS pixels wide at in a
// viewport `viewportWidth` wide: 1 where it fits, else smaller, so that the
// whole window stands in the viewport's width and nothing lies left of it.
double pageScale(int windowWidth, int viewportWidth);

// The client area a desktop window gets for a layout of `width` × `height`
// in `roomWidth` × `roomHeight` (its screen's free area less the frame): the
// layout whole where it fits; otherwise as much as the room holds, scrolling
// the way it does not fit. A scroll bar takes `barThickness` pixels of the
// client area, so the room may then run short the other way too; where there
// is room, the client area grows by a bar rather than scroll both ways.
struct ClientFit {
    int width = 0;
    int height = 0;
    bool scrollsAcross = false;
    bool scrollsDown = false;
    friend bool operator==(const ClientFit &, const ClientFit &) = default;
};
ClientFit fitClient(int width, int height, int roomWidth, int roomHeight, int barThickness);

// How far a view must move, each way, to show `target` (both rectangles in
// one system of coordinates): nothing where it shows whole already;
// otherwise the least move that shows it, its top left first where it is
// larger than the view.
struct ScrollStep {
    int across = 0;
    int down = 0;
    friend bool operator==(const ScrollStep &, const ScrollStep &) = default;
};
ScrollStep scrollToShow(const ScreenRect &view, const ScreenRect &target);

} // namespace rose

// The platform's side of the application object: its window, its message
// queue and the mouse. The loop's policy (what runs when) is the
// application object's; these are the steps it is made of.
#pragma once

#include "toolkit/toolkit_types.h"

#include <string>

namespace rose {

// Prepares the platform's windows for the application: its title on the
// task-bar entry, the reading direction, the icon (loaded into `icon`).
void initializeApplicationWindow(const std::string &title, TextDirection direction, TIcon &icon);

// Delivers every queued message, without waiting; a quit request ends the batch.
void processPendingMessages();
// Blocks until the next message arrives, with no time-out.
void waitForNextMessage();
// Destroys the forms queued for release.
void releaseQueuedForms();
// A window that captured the mouse lets it go.
void releaseMouseCapture();
// Whether the binding to the window system stands, so that dialogs can be shown.
bool windowSystemReady();

} // namespace rose

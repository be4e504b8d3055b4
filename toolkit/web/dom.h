// The page's side of the browser backend (dom.js): the elements behind the
// form's controls, the queue of the user's events and the modal prompt. An
// element is named by the number the page gave it; 0 names none. The numbers
// of kinds, keys and events are protocol.h's.
#pragma once

extern "C" {

// An element of `kind` (web::ElementKind).
int rose_dom_create(int kind, int form);
// Takes the element out of the page, with the listeners it set on the document.
void rose_dom_remove(int element);
void rose_dom_set_text(int element, const char *text);
// Has a live region read its text out again, unchanged.
void rose_dom_announce(int element);
// The field's text as UTF-8 into `buffer`; returns its whole length in bytes.
int rose_dom_get_text(int element, char *buffer, int size);
void rose_dom_set_bounds(int element, int left, int top, int width, int height);
void rose_dom_set_width(int element, int width);
void rose_dom_set_font(int element, const char *family, int pixels, int stretch, int red, int green,
                       int blue);
void rose_dom_set_color(int element, int red, int green, int blue);
// An attribute of the element; a null value removes it.
void rose_dom_set_attribute(int element, const char *name, const char *value);
// Shows or hides the default-button emphasis.
void rose_dom_set_default(int element, int on);
void rose_dom_set_picture(int element, const char *bytes, int size);
// Shows the label cut at `width` pixels, ending in an ellipsis.
void rose_dom_set_cut(int element, int width);
// Width and height in pixels of one line of `text` in the font.
void rose_dom_measure(const char *text, const char *family, int pixels, int stretch, int *width,
                      int *height);
int rose_dom_family_shipped(const char *family);
void rose_dom_set_direction(int rightToLeft);
void rose_dom_set_title(const char *title);
void rose_dom_show(int element, int shown);
void rose_dom_set_enabled(int element, int enabled);
int rose_dom_enabled(int element);
int rose_dom_exists(int element);
void rose_dom_focus(int element);
int rose_dom_focused(void);
void rose_dom_select_all(int element);
// The field's text as UTF-16 into `buffer` of `size` units, ending in NUL
// where it fits; returns its whole length in units.
int rose_dom_get_text16(int element, char16_t *buffer, int size);
// The field's selection: where it started and where its caret is, in UTF-16 units.
void rose_dom_get_selection(int element, int *anchor, int *caret);
void rose_dom_set_selection(int element, int anchor, int caret);
// The width in pixels of `length` UTF-16 units of text in the field's font.
int rose_dom_field_width(int element, const char16_t *text, int length);
// The viewport, the page's screen, in CSS pixels.
void rose_dom_viewport(int *width, int *height);
// Where the element stands in the viewport.
void rose_dom_rect(int element, int *left, int *top, int *width, int *height);
// Draws the element and what it holds at `scale` times their size.
void rose_dom_set_scale(int element, double scale);
// Scrolls the page by so many CSS pixels across and down.
void rose_dom_scroll_by(int across, int down);

// The next queued event into `fields` (web::kEventFields ints, placed as
// web::EventField says); 0 when none.
int rose_dom_next_event(int *fields);
int rose_dom_pending(void);
// Sleeps until an event is queued; the program's stack is kept meanwhile.
void rose_dom_wait_event(void);

// The modal prompt. Prepared with its title, then its buttons in order, each
// caption in three parts: before its access key, the key (underlined; empty
// for none) and after it; it tells what its parts take around the text and
// how high a line is; shown with its text at a place; then the wait for the
// answer: the index of the button, or `cancelButton` for Escape and the close
// box. The page asks rose_web_answers_access_key which typed key answers a button.
void rose_dom_prompt_prepare(const char *title, int rightToLeft);
void rose_dom_prompt_button(const char *before, const char *key, const char *after);
void rose_dom_prompt_chrome(int *width, int *height, int *lineHeight);
int rose_dom_prompt_text_width(const char *text);
void rose_dom_prompt_set_text(const char *text, int *width, int *height);
void rose_dom_prompt_show(int left, int top, int defaultButton);
int rose_dom_prompt_wait(int cancelButton);
}

extern "C" {
// A file the page fetched for the program before it started ("images/roses.jpg"),
// copied into memory the caller frees; null when the page has none of that name.
char *rose_dom_page_resource(const char *path, int *size);
}

#pragma once
// One instance per window class, created and loaded on first use:
//   forms::get<frmMenu>().Show();          // loads frmMenu if needed
//   if (forms::isLoaded<frmDomicili>()) Unload(forms::get<frmDomicili>());
//   forms::unloadAll();                    // every window, in load order
// A window unloaded and asked for again is a fresh instance. A reference
// kept across an Unload points to the old instance: ask the registry again.
#include <typeindex>
#include <vector>

#include "2_platform/Form.h"

namespace orvandi::forms {

namespace detail {
Form* find(std::type_index type);
void add(std::type_index type, Form* form);
}  // namespace detail

// Forgets a window (Form does it when it unloads or is destroyed).
void remove(Form* form);

// The loaded instance, or nullptr; never loads.
template <typename T>
T* find() {
    return static_cast<T*>(detail::find(std::type_index(typeid(T))));
}

template <typename T>
bool isLoaded() {
    return find<T>() != nullptr;
}

// The instance, created and loaded (Form_Load) on first use.
template <typename T>
T& get() {
    if (T* existing = find<T>()) return *existing;
    T* form = new T;
    detail::add(std::type_index(typeid(T)), form);
    form->Load();
    return *form;
}

// The loaded windows, in the order they were loaded.
std::vector<Form*> loaded();

// The first loaded window that implements the interface I, or nullptr;
// never loads. A window below another reaches it this way through a small
// interface of the lower floor, without including the window's own header.
template <typename I>
I* findAs() {
    for (Form* form : loaded())
        if (I* found = dynamic_cast<I*>(form)) return found;
    return nullptr;
}

// The window last shown or made active, while it is loaded and shown (not
// minimized); else nullptr. Dialogs open over it: a window manager makes a
// window active a moment after it shows, and the window under a dialog that
// closed active again a moment after that. Form keeps it.
Form* front();
void setFront(Form* form);

// Unloads every loaded window, first loaded first, as the old program
// closed "the first window of the list" until none was left, for the reason
// given (Form.h: from code, or the desktop's session ending). A window that
// cancels its unload stays; the result is false then.
bool unloadAll(int unloadMode = vbFormCode);

// Whether a loaded window is shown (minimized counts as shown).
bool anyShown();

}  // namespace orvandi::forms

/*
 * Keeps the loaded windows as one list of (window type, instance) pairs in load order, together
 * with the window last brought to the front. The header's get looks a type up through detail::find
 * and calls detail::add only when the lookup misses. remove drops every pair holding an instance
 * and also forgets it as the front window. The list is a function-local static, so it exists on
 * first use by any caller.
 */
#include "2_platform/FormRegistry.h"

#include <algorithm>
#include <utility>

namespace orvandi::forms {

namespace {
std::vector<std::pair<std::type_index, Form*>>& table() {
    static std::vector<std::pair<std::type_index, Form*>> t;
    return t;
}
// Kept as set; front() filters it by visibility and minimizing, and remove() clears it when its
// window goes.
Form* g_front = nullptr;
}  // namespace

namespace detail {

Form* find(std::type_index type) {
    for (const auto& [t, f] : table())
        if (t == type) return f;
    return nullptr;
}

void add(std::type_index type, Form* form) { table().emplace_back(type, form); }

}  // namespace detail

void remove(Form* form) {
    if (g_front == form) g_front = nullptr;
    auto& t = table();
    t.erase(std::remove_if(t.begin(), t.end(), [form](const auto& e) { return e.second == form; }), t.end());
}

std::vector<Form*> loaded() {
    std::vector<Form*> out;
    for (const auto& e : table()) out.push_back(e.second);
    return out;
}

Form* front() { return g_front && g_front->isVisible() && !g_front->isMinimized() ? g_front : nullptr; }

void setFront(Form* form) { g_front = form; }

bool anyShown() {
    return std::any_of(table().begin(), table().end(), [](const auto& e) { return e.second->isVisible(); });
}

bool unloadAll(int unloadMode) {
    bool all = true;
    std::vector<Form*> refused;
    // Rescans from the start after each attempt, because a successful unload takes its entry out
    // of the list; a window that refuses is remembered and skipped, so the loop ends once every
    // remaining entry has refused.
    while (true) {
        Form* next = nullptr;
        for (const auto& e : table())
            if (std::find(refused.begin(), refused.end(), e.second) == refused.end()) {
                next = e.second;
                break;
            }
        if (!next) break;
        if (!next->Unload(unloadMode)) {
            refused.push_back(next);
            all = false;
        }
    }
    return all;
}

}  // namespace orvandi::forms

/*
 * Resolves where each entry of a control table stands and chains the order of Tab among entries
 * that give a tabIndex; any misuse of a table is reported by throwing std::logic_error.
 */
#include "2_platform/ControlTable.h"

#include <algorithm>

namespace orvandi::controltable {

QWidget* surfaceOf(QWidget* container, const char* name, int page) {
    if (auto* tabs = dynamic_cast<SSTab*>(container)) {
        // A tab control needs a page in 0..count-1; any other container needs the default page of
        // -1.
        if (page < 0 || page >= tabs->count())
            throw std::logic_error(std::string(name) + ": no tab " + std::to_string(page) + " to stand on");
        return tabs->page(page);
    }
    if (page >= 0) throw std::logic_error(std::string(name) + ": a page of a container that has no tabs");
    if (auto* box = dynamic_cast<ScrollBox*>(container)) return box->Picture();
    return container;
}

QWidget* containerOf(const Form& window, const std::map<std::string, QWidget*>& built, const char* name, int page) {
    // A null name stands for the client area; names built by this table are found before any child
    // of the window.
    if (!name) return surfaceOf(window.client(), "client", page);
    if (auto b = built.find(name); b != built.end()) return surfaceOf(b->second, name, page);
    // A control of the window made by code or by an earlier table, on the
    // client area or off it (a tool bar above the client area).
    for (QWidget* w : window.findChildren<QWidget*>(QString::fromUtf8(name)))
        if (dynamic_cast<DesignedControl*>(w)) return surfaceOf(w, name, page);
    throw std::logic_error(std::string("no container ") + name + " made before the controls it holds");
}

void chainTabOrder(std::vector<std::pair<int, QWidget*>> places) {
    // Stable, so equal indexes keep the order of making: {(2,A),(1,B),(1,C)} chains B, C, A.
    std::stable_sort(places.begin(), places.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < places.size(); ++i) QWidget::setTabOrder(places[i - 1].second, places[i].second);
}

void refuse(const char* name, const char* property) {
    throw std::logic_error(std::string(name) + ": its kind has no " + property);
}

}  // namespace orvandi::controltable

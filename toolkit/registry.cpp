/*
 * Owns a session's windows and finds them, and the controls on them, by linear search in the order
 * they were added. Each entry has its own heap allocation, so a WindowEntry pointer stays valid
 * while other windows come and go, until that entry itself is destroyed.
 */
#include "registry.h"

#include "window.h"

namespace qv::tk {

bool sameName(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

// The result points into the controls vector, so a later addControl may leave it dangling.
Control* WindowEntry::findControl(const QString& control) {
    for (auto& c : controls) {
        if (sameName(c.name, control)) {
            return &c;
        }
    }
    return nullptr;
}

void WindowEntry::addControl(const QString& control, QWidget* widget) {
    widget->setObjectName(control);
    controls.push_back({control, widget});
}

void WindowEntry::addHotKey(HotKey hotKey) {
    std::erase_if(hotKeys, [&](const HotKey& k) {
        return k.modifiers == hotKey.modifiers && k.key == hotKey.key;
    });
    hotKeys.push_back(std::move(hotKey));
}

WindowEntry* Registry::find(const QString& name) const {
    for (const auto& entry : windows_) {
        if (sameName(entry->name, name)) {
            return entry.get();
        }
    }
    return nullptr;
}

WindowEntry* Registry::main() const {
    for (const auto& entry : windows_) {
        if (entry->main) {
            return entry.get();
        }
    }
    return nullptr;
}

void Registry::add(std::unique_ptr<WindowEntry> entry) {
    windows_.push_back(std::move(entry));
}

void Registry::release(WindowEntry& entry) {
    if (entry.main) {
        for (const auto& window : windows_) {
            window->hotKeys.clear();
        }
        return;
    }
    // Destroys the entry, so the caller's reference is dead after this.
    std::erase_if(windows_, [&](const auto& e) { return e.get() == &entry; });
}

} // namespace qv::tk

// Owns one object per class and destroys them in the reverse order of their making.
#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace platform {

class Registry {
public:
    Registry() = default;
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;
    ~Registry() { clear(); }

    /// A later object of the same class takes the place of the earlier one in look-ups.
    template <class T>
    T& add(std::shared_ptr<T> object) {
        T& added = *object;
        _objects.emplace_back(typeid(T), std::move(object));
        return added;
    }

    template <class T>
    [[nodiscard]] T* find() const {
        for (auto entry = _objects.rbegin(); entry != _objects.rend(); ++entry) {
            if (entry->first == typeid(T)) {
                return static_cast<T*>(entry->second.get());
            }
        }
        return nullptr;
    }

    void clear() {
        while (!_objects.empty()) {
            // Taken off the list first: its destructor may look up the objects that remain.
            const auto last = std::move(_objects.back());
            _objects.pop_back();
        }
    }

private:
    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> _objects;
};

} // namespace platform

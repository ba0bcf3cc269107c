// A named local store of records: plain JSON values, and objects tagged with their class.
#pragma once

#include "platform/runtime/LocalStore.h"

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <functional>

namespace belote {

/// A class whose objects can be stored: it registers itself by naming itself in `TYPE_NAME`, and
/// has nlohmann's two conversions. A `std::string` field may hold any bytes, a `double` any value.
template <class T>
concept TypedRecord = requires(T record, nlohmann::json& fields) {
    { T::TYPE_NAME } -> std::convertible_to<std::string_view>;
    to_json(fields, record);
    from_json(fields, record);
};

/// A stored field as an `int`. Unlike the library's conversion, it throws at any other number.
[[nodiscard]] int toInt(const nlohmann::json& field);

/// A damaged record is logged as an error and reads as missing.
class SharedObjectStore {
public:
    explicit SharedObjectStore(std::string_view storeName) : _store(storeName) {}

    /// The plain value under the name; null when there is none.
    [[nodiscard]] nlohmann::json readObject(std::string_view name) const;

    /// The object under the name; nothing when the record is missing, plain or of another class.
    template <TypedRecord T>
    [[nodiscard]] std::optional<T> readObject(std::string_view name) const {
        std::optional<T> result;
        read(name, T::TYPE_NAME, [&result](const nlohmann::json& fields) {
            T object;
            from_json(fields, object);
            result = std::move(object);
        });
        return result;
    }

    /// A plain value reaches the disk once the current work is over.
    void writeObject(std::string_view name, const nlohmann::json& value);

    /// An object is on the disk when this returns.
    template <TypedRecord T>
    void writeObject(std::string_view name, const T& object) {
        write(name, T::TYPE_NAME, [&object](nlohmann::json& fields) { to_json(fields, object); });
        _store.flush();
    }

private:
    using Access = std::function<void(nlohmann::json&)>;

    void read(std::string_view name, std::string_view typeName, const Access& take) const;
    void write(std::string_view name, std::string_view typeName, const Access& fill);

    platform::LocalStore _store;
};

} // namespace belote

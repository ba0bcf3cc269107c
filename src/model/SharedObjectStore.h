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
        const auto record = _store.get(name);
        return record ? unpack<T>(*record, name) : std::nullopt;
    }

    /// A plain value reaches the disk once the current work is over.
    void writeObject(std::string_view name, const nlohmann::json& value);

    /// An object is on the disk when this returns.
    template <TypedRecord T>
    void writeObject(std::string_view name, const T& object) {
        _store.set(name, pack(object));
        _store.flush();
    }

    /// Takes the record out; the store is on the disk when this returns.
    void removeObject(std::string_view name);

    /// An object as a record of this store holds it, for a record kept elsewhere in the same form.
    /// It touches no store, so it may run on any thread.
    template <TypedRecord T>
    [[nodiscard]] static std::string pack(const T& object) {
        return packed(T::TYPE_NAME, [&object](nlohmann::json& fields) { to_json(fields, object); });
    }

    /// The object that a record holds; nothing when the record is plain, of another class or
    /// damaged, which is logged under its name.
    template <TypedRecord T>
    [[nodiscard]] static std::optional<T> unpack(std::string_view record, std::string_view name) {
        std::optional<T> result;
        unpacked(record, name, T::TYPE_NAME, [&result](const nlohmann::json& fields) {
            T object;
            from_json(fields, object);
            result = std::move(object);
        });
        return result;
    }

private:
    using Access = std::function<void(nlohmann::json&)>;

    [[nodiscard]] static std::string packed(std::string_view typeName, const Access& fill);
    static void unpacked(std::string_view record, std::string_view name, std::string_view typeName,
                         const Access& take);

    platform::LocalStore _store;
};

} // namespace belote

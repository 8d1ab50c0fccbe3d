#pragma once
// JSON from outside input (nlohmann-json): parsing that never throws and says where it failed, an
// order-keeping DOM (localization tables), and a mapping layer that fills plain game types by
// exact, case-sensitive member names.
//
// A game type opts in with a function found by argument-dependent lookup:
//
//     void mapJson(engine::json::Fields& f, LevelItem& v) {
//         f("PuzzleItems", v.PuzzleItems)("words", v.words)("rowLength", v.rowLength);
//     }
//
// Unknown members are ignored. A missing (or null) member leaves the field as it was, so the
// type's initialisers are the defaults and a missing nested object comes back empty; a field of
// type std::optional<T> tells presence instead. A member of the wrong type fails the whole mapping
// with the member's path.

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::json {

using Value = nlohmann::json;
using OrderedValue = nlohmann::ordered_json;  // members keep document order

struct Error {
    std::string message;               // what is wrong
    std::string path;                  // the member at fault ("LevelItems[3].row"); "" = root
    std::size_t line = 0, column = 0;  // of a syntax error, from 1; 0 for a mapping error

    bool isSyntax() const { return line != 0; }
    // "line 3, column 7" or "LevelItems[3].row": where, without quoting the document.
    std::string where() const;
    // where() and the message, for a log line.
    std::string describe() const;
};

// A value, or the error that stopped it.
template <class T>
struct Result {
    std::optional<T> value;
    Error error;

    explicit operator bool() const { return value.has_value(); }
    T& operator*() { return *value; }
    const T& operator*() const { return *value; }
    T* operator->() { return &*value; }
    const T* operator->() const { return &*value; }
};

Result<Value> parse(std::string_view text);
Result<OrderedValue> parseOrdered(std::string_view text);

class Fields;

template <class T>
concept Mappable = requires(Fields& fields, T& value) {
    mapJson(fields, value);
};

namespace detail {

// The path to the value being mapped, kept as a stack so it is only spelled out on failure.
struct Context {
    std::vector<std::variant<std::string_view, std::size_t>> path;
    std::optional<Error> error;

    void fail(std::string message);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

std::string typeMismatch(std::string_view expected, const Value& got);

template <class T>
void mapValue(const Value& value, T& out, Context& context);

}  // namespace detail

// The members of one JSON object while a type maps itself; see the top of this file.
class Fields {
public:
    Fields(const Value& object, detail::Context& context) : object_(object), context_(context) {}

    template <class T>
    Fields& operator()(std::string_view key, T& out) {
        if (context_.error) return *this;
        auto it = object_.find(key);
        if (it == object_.end()) return *this;
        // Null reads as missing; an optional field learns it is absent.
        if (it->is_null() && !detail::IsOptional<T>::value) return *this;
        context_.path.emplace_back(key);
        detail::mapValue(*it, out, context_);
        context_.path.pop_back();
        return *this;
    }

    // The member is there and not null.
    bool has(std::string_view key) const {
        auto it = object_.find(key);
        return it != object_.end() && !it->is_null();
    }
    const Value& object() const { return object_; }

private:
    const Value& object_;
    detail::Context& context_;
};

namespace detail {

template <class T>
void mapValue(const Value& value, T& out, Context& context) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) return context.fail(typeMismatch("a boolean", value));
        out = value.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        mapValue(value, raw, context);
        if (!context.error) out = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        using Limits = std::numeric_limits<T>;
        if (value.is_number_unsigned()) {
            auto v = value.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(Limits::max()))
                return context.fail("integer " + value.dump() + " is out of range");
            out = static_cast<T>(v);
        } else if (value.is_number_integer()) {
            auto v = value.get<std::int64_t>();
            if constexpr (std::is_unsigned_v<T>) {
                if (v < 0) return context.fail("integer " + value.dump() + " is out of range");
                if (static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max()))
                    return context.fail("integer " + value.dump() + " is out of range");
            } else {
                if (v < static_cast<std::int64_t>(Limits::min()) ||
                    v > static_cast<std::int64_t>(Limits::max()))
                    return context.fail("integer " + value.dump() + " is out of range");
            }
            out = static_cast<T>(v);
        } else if (value.is_number_float()) {
            // 3.0 is taken as 3, as the writers of these files sometimes emit it; 3.5 is not.
            double v = value.get<double>();
            bool inRange = v >= static_cast<double>(Limits::min()) &&
                           v < static_cast<double>(Limits::max()) + 1.0;
            if (!inRange || std::trunc(v) != v)
                return context.fail("number " + value.dump() + " is not an integer in range");
            out = static_cast<T>(v);
        } else {
            return context.fail(typeMismatch("an integer", value));
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) return context.fail(typeMismatch("a number", value));
        out = value.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) return context.fail(typeMismatch("a string", value));
        out = value.get_ref<const std::string&>();
    } else if constexpr (std::is_same_v<T, Value>) {
        out = value;
    } else if constexpr (IsOptional<T>::value) {
        if (value.is_null()) {
            out.reset();
            return;
        }
        typename T::value_type inner{};
        mapValue(value, inner, context);
        if (!context.error) out = std::move(inner);
    } else if constexpr (IsVector<T>::value) {
        if (!value.is_array()) return context.fail(typeMismatch("an array", value));
        out.clear();
        out.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            context.path.emplace_back(i);
            typename T::value_type element{};
            // A null element becomes a default element, as a missing member would.
            if (!value[i].is_null()) mapValue(value[i], element, context);
            context.path.pop_back();
            if (context.error) return;
            out.push_back(std::move(element));
        }
    } else if constexpr (Mappable<T>) {
        if (!value.is_object()) return context.fail(typeMismatch("an object", value));
        Fields fields(value, context);
        mapJson(fields, out);
    } else {
        static_assert(Mappable<T>, "give the type a mapJson(engine::json::Fields&, T&) function");
    }
}

}  // namespace detail

// Maps an already parsed value (an object for a game type, an array for a vector) onto a fresh T.
template <class T>
Result<T> map(const Value& value) {
    detail::Context context;
    Result<T> result;
    T out{};
    detail::mapValue(value, out, context);
    if (context.error)
        result.error = std::move(*context.error);
    else
        result.value = std::move(out);
    return result;
}

// Parses the text and maps it onto a fresh T; a top-level array maps onto std::vector<T>.
template <class T>
Result<T> read(std::string_view text) {
    Result<Value> parsed = parse(text);
    if (!parsed) return Result<T>{std::nullopt, std::move(parsed.error)};
    return map<T>(*parsed);
}

}  // namespace engine::json

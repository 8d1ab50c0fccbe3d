#pragma once
// Composite formatting and number parsing in the games' fixed en-US culture: "{0:00}:{1:00}",
// "{0:F0}%", "{0:d2}", "{0} {1}". Number texts use '.' for decimals.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace engine::culture {

// One argument of format(). Floats stay floats: their shortest text differs from a double's.
using FormatArg = std::variant<std::int64_t, std::uint64_t, double, float, std::string_view>;

// Items are {index[,alignment][:format]}; "{{" and "}}" are braces. Number formats: D or d with
// an optional width ("d2", integers only), F or f with decimals ("F0", two by default), and custom
// patterns of 0 (a digit always), # (a digit when there is one), one '.' and literal characters
// ("00", "0.00"). Halves round away from zero. Without a format an integer prints in decimal and
// a floating value in its shortest exact form. A broken item (the pattern may come from a
// translation) is copied as it is and logged.
std::string formatArgs(std::string_view pattern, std::initializer_list<FormatArg> args);

template <class... Args>
std::string format(std::string_view pattern, const Args&... args) {
    auto toArg = [](const auto& a) -> FormatArg {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, bool>)
            return std::string_view(a ? "True" : "False");
        else if constexpr (std::is_same_v<A, char>)
            return std::string_view(&a, 1);  // lives until formatArgs returns
        else if constexpr (std::is_integral_v<A> && std::is_signed_v<A>)
            return static_cast<std::int64_t>(a);
        else if constexpr (std::is_integral_v<A>)
            return static_cast<std::uint64_t>(a);
        else if constexpr (std::is_same_v<A, float>)
            return a;
        else if constexpr (std::is_floating_point_v<A>)
            return static_cast<double>(a);
        else
            return std::string_view(a);
    };
    return formatArgs(pattern, {toArg(args)...});
}

// One number under a format of the list above: formatNumber(7, "00") is "07"; nullopt for a
// format it does not know.
std::optional<std::string> formatNumber(std::int64_t value, std::string_view numberFormat = {});
std::optional<std::string> formatNumber(double value, std::string_view numberFormat = {});

// The whole text as a number, blanks around allowed ("  42", "-3"); nullopt for anything else or
// a value out of range.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
// Decimal point '.', optional exponent ("1.5", "-2e3", ".5").
std::optional<double> parseDouble(std::string_view text);

}  // namespace engine::culture

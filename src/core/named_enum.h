#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>

/// Declares an enumeration whose members' names serve reading, writing and printing:
///
///     NAMED_ENUM(CurrencyType, int, Dollars = 0, Gold = 1, Ads = 3);
///
/// Declare it at namespace scope. A member's value must be an integer literal or left out (then it is the previous
/// value plus one), because the names and values are read back from the declaration's own text. `ToString`, `Parse<E>`
/// and `EnumValues<E>` below then work for it, and `fmt` prints it by name.
#define NAMED_ENUM(Name, Underlying, ...)                                                        \
    enum class Name : Underlying { __VA_ARGS__ };                                                \
    constexpr auto DescribeEnum(Name) {                                                          \
        return named_enum::Describe<Name, named_enum::CountMembers(#__VA_ARGS__)>(#__VA_ARGS__); \
    }

namespace named_enum {

template <class E>
struct Member {
    E value{};
    std::string_view name;
};

template <class E, std::size_t N>
using Members = std::array<Member<E>, N>;

constexpr std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

/// Calls `visit(item)` for each comma-separated, non-empty item of the declaration's text.
template <class Visit>
constexpr void ForEachItem(std::string_view text, Visit visit) {
    while (!text.empty()) {
        auto comma = text.find(',');
        auto item = Trim(text.substr(0, comma));
        if (!item.empty()) visit(item);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
}

constexpr std::size_t CountMembers(std::string_view text) {
    std::size_t count = 0;
    ForEachItem(text, [&](std::string_view) { ++count; });
    return count;
}

constexpr long long ParseLiteral(std::string_view text) {
    bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    long long value = 0;
    for (char c : Trim(text)) {
        if (c < '0' || c > '9') throw "a NAMED_ENUM value must be a decimal literal";  // stops the compilation
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

template <class E, std::size_t N>
constexpr Members<E, N> Describe(std::string_view text) {
    Members<E, N> members{};
    std::size_t index = 0;
    long long next = 0;
    ForEachItem(text, [&](std::string_view item) {
        auto equals = item.find('=');
        if (equals != std::string_view::npos) next = ParseLiteral(Trim(item.substr(equals + 1)));
        members[index++] = {static_cast<E>(next), Trim(item.substr(0, equals))};
        ++next;
    });
    return members;
}

}  // namespace named_enum

/// An enumeration declared through `NAMED_ENUM`.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    DescribeEnum(e);
};

namespace named_enum {
template <class E>
inline constexpr auto membersOf = DescribeEnum(E{});  // read once, while compiling
}

/// The members in the order of their declaration.
template <NamedEnum E>
constexpr const auto& EnumMembers() {
    return named_enum::membersOf<E>;
}

/// The values in the order of their declaration.
template <NamedEnum E>
constexpr auto EnumValues() {
    const auto& members = EnumMembers<E>();
    std::array<E, std::tuple_size_v<std::remove_cvref_t<decltype(members)>>> values{};
    for (std::size_t i = 0; i < members.size(); ++i) values[i] = members[i].value;
    return values;
}

/// The member's name; empty for a value that is not a member.
template <NamedEnum E>
constexpr std::string_view ToString(E value) {
    for (const auto& member : EnumMembers<E>())
        if (member.value == value) return member.name;
    return {};
}

template <NamedEnum E>
constexpr bool IsMember(E value) {
    return !ToString(value).empty();
}

/// The member of that exact name, or none.
template <NamedEnum E>
constexpr std::optional<E> Parse(std::string_view name) {
    for (const auto& member : EnumMembers<E>())
        if (member.name == name) return member.value;
    return std::nullopt;
}

/// The member of that number, or none.
template <NamedEnum E>
constexpr std::optional<E> FromUnderlying(std::underlying_type_t<E> number) {
    auto value = static_cast<E>(number);
    if (IsMember(value)) return value;
    return std::nullopt;
}

template <NamedEnum E>
constexpr std::underlying_type_t<E> ToUnderlying(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

/// The base of formatters that print a value as its text, with no format options.
struct TextFormatter {
    constexpr auto parse(fmt::format_parse_context& context) { return context.begin(); }
};

/// Prints a member by name and any other value by number.
template <NamedEnum E>
struct fmt::formatter<E> : TextFormatter {
    template <class Context>
    auto format(E value, Context& context) const {
        auto name = ToString(value);
        if (!name.empty()) return fmt::format_to(context.out(), "{}", name);
        return fmt::format_to(context.out(), "{}", static_cast<long long>(ToUnderlying(value)));
    }
};

#include "engine/io/json.h"

namespace engine::json {
namespace {

// Outside input can nest arrays deeply enough to exhaust the stack of the recursive copy and
// dump; no file of ours comes near this.
constexpr std::size_t kMaxDepth = 256;

void lineAndColumn(std::string_view text, std::size_t offset, Error& error) {
    error.line = 1;
    error.column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++error.line;
            error.column = 1;
        } else {
            ++error.column;
        }
    }
}

// The offset of the first bracket past the depth limit, if any. Brackets inside strings do not
// count.
std::optional<std::size_t> tooDeep(std::string_view text) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return i;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return std::nullopt;
}

// nlohmann's text is "[json.exception.parse_error.101] parse error at line 1, column 5: what";
// the position is kept in numbers, so only "what" is worth keeping.
std::string reasonOf(const nlohmann::json::parse_error& e) {
    std::string_view text = e.what();
    std::size_t colon = text.find(": ");
    if (colon != std::string_view::npos) text.remove_prefix(colon + 2);
    return std::string(text);
}

template <class Dom>
Result<Dom> parseAs(std::string_view text) {
    Result<Dom> result;
    if (auto at = tooDeep(text)) {
        result.error.message = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        lineAndColumn(text, *at, result.error);
        return result;
    }
    try {
        result.value = Dom::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        result.error.message = reasonOf(e);
        // e.byte counts from 1 and points just past the offending character.
        lineAndColumn(text, e.byte > 0 ? e.byte - 1 : 0, result.error);
    } catch (const std::exception& e) {
        result.error.message = e.what();
        result.error.line = 1;
        result.error.column = 1;
    }
    return result;
}

}  // namespace

std::string Error::where() const {
    if (isSyntax()) return "line " + std::to_string(line) + ", column " + std::to_string(column);
    return path.empty() ? std::string("the root") : path;
}

std::string Error::describe() const {
    return "at " + where() + ": " + message;
}

Result<Value> parse(std::string_view text) {
    return parseAs<Value>(text);
}
Result<OrderedValue> parseOrdered(std::string_view text) {
    return parseAs<OrderedValue>(text);
}

namespace detail {

void Context::fail(std::string message) {
    if (error) return;
    Error e;
    e.message = std::move(message);
    for (const auto& part : path) {
        if (const auto* key = std::get_if<std::string_view>(&part)) {
            if (!e.path.empty()) e.path += '.';
            e.path += *key;
        } else {
            e.path += '[';
            e.path += std::to_string(std::get<std::size_t>(part));
            e.path += ']';
        }
    }
    error = std::move(e);
}

std::string typeMismatch(std::string_view expected, const Value& got) {
    return "expected " + std::string(expected) + ", found " + got.type_name();
}

}  // namespace detail
}  // namespace engine::json

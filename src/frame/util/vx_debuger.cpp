/*
 * Builds tagged log lines and sends them two ways: toLog() writes to the engine's log or standard
 * output, and LogToFile() appends to a file when saving is on. LogError and LogWarning format the
 * text once, so both places carry the same time. The static LogFileDir and LogFileName remember
 * the current file between calls, and UseQuendleEngine switches both the log target and the
 * folder. The extension class supplies the tag and method name from the caller's object and source
 * location.
 */
#include "frame/util/vx_debuger.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <system_error>

#include <cxxabi.h>
#include <execinfo.h>

#include "engine/assets/files.h"
#include "engine/assets/paths.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/dates.h"

namespace XQ::Foundation {

namespace {

// The engine's clock comes first so that log times follow the world's clock; the system clock
// serves when no engine runs.
engine::DateTime localNow() {
    if (engine::Engine* e = engine::Engine::current()) return e->world().clock().nowLocal();
    return engine::SystemClock().nowLocal();
}

std::string stackTrace() {
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    // backtrace_symbols returns one malloc block for all the names, so only the array is freed and
    // not the single strings; on failure it is null and the trace stays empty.
    std::unique_ptr<char*, decltype(&std::free)> names(::backtrace_symbols(frames, count),
                                                       &std::free);
    std::string out;
    // The innermost frames are this function and the logger's own.
    for (int i = 2; names && i < count; ++i) out += std::string("  at ") + names.get()[i] + "\n";
    return out;
}

void toLog(engine::LogLevel level, const std::string& text) {
    if (vx_Debuger::UseQuendleEngine)
        engine::log::write(level, text);
    else
        std::cout << text << std::endl;
}

// Where this run's log files go: the persistent data folder (or the program's folder).
std::filesystem::path logFolder() {
    std::filesystem::path base;
    if (!vx_Debuger::UseQuendleEngine)
        base = engine::executableDir();
    else if (engine::Engine* e = engine::Engine::current())
        base = e->paths().persistentDataDir;
    else
        base = engine::defaultPersistentDataDir();
    return base / "DebugerLog";
}

}  // namespace

std::string vx_Debuger::GetLogText(const std::string& tag, const std::string& methodName,
                                   const std::string& message) {
    std::string text;
    if (EnableTime) text = engine::culture::formatDateTime(localNow(), "HH:mm:ss.fff") + " ";
    return text + tag + "::" + methodName + "() " + message;
}

void vx_Debuger::LogError(const std::string& tag, const std::string& methodName,
                          const std::string& message) {
    const std::string text = GetLogText(tag, methodName, message);
    toLog(engine::LogLevel::Error, Prefix + text);
    // An error asks for a stack trace each time, while a warning leaves that to EnableStack.
    LogToFile("[E]" + text, true);
}

void vx_Debuger::LogWarning(const std::string& tag, const std::string& methodName,
                            const std::string& message) {
    const std::string text = GetLogText(tag, methodName, message);
    toLog(engine::LogLevel::Warning, Prefix + text);
    LogToFile("[W]" + text, EnableStack);
}

void vx_Debuger::LogToFile(const std::string& line, bool withStack) {
    if (!EnableSave) return;
    const std::filesystem::path folder = logFolder();
    // An engine on another data folder (the next test) starts its own file.
    if (LogFileName.empty() || LogFileDir != folder.string()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            // Failures go to toLog() directly: LogError would come back into this method and could
            // repeat the same failure without end.
            toLog(engine::LogLevel::Error,
                  "vx_Debuger::CheckLogFileDir() " + ec.message() + "\n" + stackTrace());
            return;
        }
        // Zero-padded fields from year down to second make the file names sort in time order.
        const engine::DateTime t = localNow();
        char name[64];
        std::snprintf(name, sizeof name, "%04d_%02d_%02dT%02d_%02d_%02d.log", t.year, t.month,
                      t.day, t.hour, t.minute, t.second);
        LogFileDir = folder.string();
        LogFileName = name;
    }
    const std::filesystem::path file = std::filesystem::path(LogFileDir) / LogFileName;
    if (!engine::appendLine(file, line)) {
        toLog(engine::LogLevel::Error,
              "vx_Debuger::LogToFile() cannot append to " + file.string() + "\n" + stackTrace());
        LogFileName.clear();  // the next line tries again
        return;
    }
    if (withStack && UseQuendleEngine) {
        // Errors while writing the trace are ignored: the line itself is in.
        std::string trace = stackTrace();
        // Each frame ends with a line feed; the last one is dropped, as the trace is appended as a
        // single line.
        if (!trace.empty()) trace.pop_back();
        engine::appendLine(file, trace);
    }
}

std::string vx_DebugerExtension::GetLogCallerMethod(const std::source_location& where) {
    std::string_view name = where.function_name();
    // The parameter list is cut first, since its types may hold "::" or blanks that would mislead
    // the searches below. "int main()" becomes "int main", has no "::", and the cut at the last
    // blank leaves "main".
    name = name.substr(0, name.find('('));
    if (auto colons = name.rfind("::"); colons != std::string_view::npos)
        name = name.substr(colons + 2);
    if (auto blank = name.rfind(' '); blank != std::string_view::npos)
        name = name.substr(blank + 1);
    return std::string(name);
}

std::string vx_DebugerExtension::shortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Template arguments go before the "::" search, or "a::Box<b::Item>" would give "Item>"
    // instead of "Box".
    name = name.substr(0, name.find('<'));
    if (auto colons = name.rfind("::"); colons != std::string::npos) name = name.substr(colons + 2);
    return name;
}

}  // namespace XQ::Foundation

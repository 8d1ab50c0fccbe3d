#pragma once
// The Cross family's tagged logger: warnings and errors as "HH:mm:ss.fff Tag::Method() message",
// to the engine's log and, when saving is switched on, appended to one file per run in the
// persistent data folder's "DebugerLog" folder.

#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/component.h"

namespace XQ::Foundation {

class vx_Debuger {
public:
    // Nothing in the app changes these while it runs.
    static inline bool EnableLog = true;  // not consulted by the operations below
    static inline bool EnableTime = true;
    static inline bool EnableSave = false;
    static inline bool EnableStack = false;  // a stack trace after every saved line
    // True: the engine's log and the persistent data folder; false: standard output and the
    // program's folder.
    static inline bool UseQuendleEngine = true;
    static inline std::string Prefix = "> ";  // on log lines only, never in the file
    // Fixed by the first saved line of a run.
    static inline std::string LogFileDir;
    static inline std::string LogFileName;

    static void LogError(const std::string& tag, const std::string& methodName,
                         const std::string& message);
    static void LogWarning(const std::string& tag, const std::string& methodName,
                           const std::string& message);
    static std::string GetLogText(const std::string& tag, const std::string& methodName,
                                  const std::string& message);

private:
    static void LogToFile(const std::string& line, bool withStack);
};

// Logging with an object's own tag: obj's LOG_TAG when its type has one, else its short type name.
class vx_DebugerExtension {
public:
    template <typename T>
    static void LogError(const T& obj, const std::string& message,
                         std::source_location where = std::source_location::current()) {
        vx_Debuger::LogError(GetLogTag(obj), GetLogCallerMethod(where), message);
    }
    template <typename T>
    static void LogWarning(const T& obj, const std::string& message,
                           std::source_location where = std::source_location::current()) {
        vx_Debuger::LogWarning(GetLogTag(obj), GetLogCallerMethod(where), message);
    }

    template <typename T>
    static std::string GetLogTag(const T& obj) {
        if constexpr (requires { T::LOG_TAG; })
            return std::string(T::LOG_TAG);
        else if constexpr (std::is_base_of_v<engine::Component, T>)
            return std::string(obj.typeName());
        else
            return shortTypeName(typeid(obj));
    }

    // The bare name of the calling function ("CheckWord" of "void vx_GameController::CheckWord()").
    static std::string GetLogCallerMethod(const std::source_location& where);

private:
    static std::string shortTypeName(const std::type_info& type);
};

}  // namespace XQ::Foundation

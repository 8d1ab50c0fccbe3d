#pragma once
// Static helpers of the Search screens: a mail link and the Unix time.

#include <cstdint>
#include <string>

class CommonUtil {
public:
    // Opens "mailto:<email>?subject=<subject>&body=<body>" with the platform's link handler,
    // subject and body URL-escaped with blanks as "%20".
    static void EmailTo(const std::string& email, const std::string& subject,
                        const std::string& body);
    static std::string EscapeURL(const std::string& url);
    // Whole seconds since 1970-01-01 00:00:00 UTC by the engine's wall clock.
    static std::int64_t CurrentTimeSeconds();
};

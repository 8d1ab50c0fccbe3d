/*
 * Joins small text helpers with calls into Android. The phone-bound calls ask activityRuntime()
 * for the Android services and fall back to a log line, a default value or another folder when it
 * gives null. Both share forms run through share(), where a null recipient list marks a plain
 * image share. OpenAppInMarket asks the device link directly, so the platform setting does not
 * stop it from opening a link.
 */
#include "frame/util/vx_common_util.h"

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/assets/paths.h"
#include "engine/assets/version.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/format.h"
#include "frame/state/device_link.h"

namespace kxUtil {

namespace {

// The activity is there only on a phone: with no device services, or an editor profile, the
// Android calls have no one to ask.
engine::AndroidRuntime* activityRuntime() {
    // With no engine the platform cannot be checked, so the device link alone decides; a running
    // engine with another platform setting gives null even if a link exists.
    engine::Engine* e = engine::Engine::current();
    if (e && e->settings().platform != engine::Platform::Android) return nullptr;
    return frame::DeviceLink::android();
}

void share(const std::string& path, const std::vector<std::string>* to, const std::string& title,
           const std::string& text) {
    engine::AndroidRuntime* android = activityRuntime();
    if (!android) {
        engine::log::info("Share: no Android activity; nothing is shared");
        return;
    }
    engine::Intent intent;
    intent.action = engine::Intent::kActionSend;
    // The pointer, not the list's length, picks the type: an empty list still makes a mail, only
    // without the address extra.
    intent.type = to ? "message/rfc822" : "image/*";
    if (to && !to->empty()) intent.arrayExtras[engine::Intent::kExtraEmail] = *to;
    intent.extras[engine::Intent::kExtraTitle] = title;
    intent.extras[engine::Intent::kExtraSubject] = title;
    intent.extras[engine::Intent::kExtraText] = text;
    // The receiving app gets a provider URI rather than a file path, and needs this flag to be
    // allowed to read it.
    intent.flags |= engine::Intent::kFlagGrantReadUriPermission;

    // The error-code form reports instead of throwing; a path that cannot be checked counts as
    // missing and ends the share below.
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    engine::log::info(std::string("File exist : ") + (exists ? "True" : "False"));
    engine::log::info("File path : " + path);
    if (!exists) return;
    // The provider refuses a file outside the folder it exposes by throwing, which ends the
    // caller's operation as any failed Android call does.
    intent.extras[engine::Intent::kExtraStream] =
        android->uriForFile(vx_CommonUtil::kFileProviderAuthority, path);
    engine::log::info("7.0 url");
    android->startActivity(intent);
}

}  // namespace

int vx_CommonUtil::GetVersionCode() {
    return versionStingToVersionCode(std::string(engine::appVersion()));
}

int vx_CommonUtil::versionStingToVersionCode(const std::string& version) {
    std::string digits;
    for (char c : version)
        if (c != '.') digits += c;
    // Unsigned arithmetic: a text too long for an int wraps instead of being undefined.
    std::uint32_t code = 0;
    // Each step moves the value one decimal place: "1.2.3" leaves "123" and goes 1, 12, 123. A
    // text with no characters but dots gives 0.
    for (char c : digits) code = code * 10u + static_cast<std::uint32_t>(c - '0');
    return static_cast<int>(code);
}

std::string vx_CommonUtil::ConvertToTimeStr(int time) {
    // The operators run left to right: 3725 / 3600 = 1, then 3725 % 3600 = 125 and 125 / 60 = 2,
    // then 3725 % 60 = 5, printed as "01:02:05".
    return engine::culture::format("{0:00}:{1:00}:{2:00}", time / 3600, time % 3600 / 60,
                                   time % 60);
}

std::map<std::string, std::string> vx_CommonUtil::getDictionary(const std::string& key,
                                                                const std::string& value) {
    return {{key, value}};
}

void vx_CommonUtil::FlurryAndLog(bool debug, const std::string& event) {
    if (debug) engine::log::info("[Flurry] " + event);
}

void vx_CommonUtil::FlurryAndLog(bool /*debug*/, const std::string& /*event*/,
                                 const std::string& /*key*/, const std::string& /*value*/) {}

// With no engine either, the name comes from a default-built device profile.
std::string vx_CommonUtil::GetPackageName() {
    if (engine::AndroidRuntime* android = activityRuntime()) return android->packageName();
    engine::Engine* e = engine::Engine::current();
    return e ? e->settings().device.packageName : engine::DeviceProfile{}.packageName;
}

void vx_CommonUtil::OpenAppInMarket(const std::string& appId) {
    const std::string url = engine::culture::format("market://details?id={0}", appId);
    if (engine::AndroidRuntime* links = frame::DeviceLink::android())
        links->openUrl(url);
    else
        engine::log::info("No link handler opens " + url);
}

std::string vx_CommonUtil::GetISOCountryCode() {
    engine::AndroidRuntime* android = activityRuntime();
    const std::string iso = android ? android->networkCountryIso() : std::string();
    engine::log::info("iso Code:" + iso);
    return iso.empty() ? "null" : iso;
}

std::string vx_CommonUtil::ScreenCapture(const std::string& saveName) {
    engine::AndroidRuntime* android = activityRuntime();
    // The external folder may be absent even on a phone; the engine's persistent folder then takes
    // its place, and without an engine there is nowhere to write.
    std::optional<std::filesystem::path> folder =
        android ? android->externalFilesDir() : std::nullopt;
    if (!folder) {
        engine::Engine* e = engine::Engine::current();
        if (!e) {
            engine::log::error("ScreenCapture: no engine, so no folder to write to");
            return {};
        }
        folder = e->paths().persistentDataDir;
    }
    std::optional<std::filesystem::path> file = engine::joinUnder(*folder, saveName);
    if (!file || saveName.empty()) {
        engine::log::error("ScreenCapture: refused the file name '" + saveName + "'");
        return {};
    }
    if (android)
        android->captureScreenToJpeg(*file);
    else
        engine::log::info("ScreenCapture: no Android activity; nothing is captured");
    // The path is returned even when the branch above captured nothing, so a non-empty result does
    // not prove that the file exists.
    return file->string();
}

void vx_CommonUtil::ShareImage(const std::string& path, const std::string& title,
                               const std::string& text) {
    share(path, nullptr, title, text);
}

void vx_CommonUtil::ShareImageByEmail(const std::string& path, const std::vector<std::string>& to,
                                      const std::string& title, const std::string& text) {
    share(path, &to, title, text);
}

}  // namespace kxUtil

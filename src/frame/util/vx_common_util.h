#pragma once
// The Cross family's static helpers: version and time texts, analytics parameters, and the
// Android calls the Cross screens and services need (package name, store page, network country,
// screen capture, share and mail intents).

#include <map>
#include <string>
#include <vector>

namespace kxUtil {

class vx_CommonUtil {
public:
    // --- versions and texts
    // The app's own version text read as a version code.
    static int GetVersionCode();
    // The digits left once every "." is removed, read as one decimal number ("1.10.2" -> 1102).
    static int versionStingToVersionCode(const std::string& version);
    // Seconds as "hh:mm:ss"; hours past 99 print with more digits.
    static std::string ConvertToTimeStr(int time);
    // The parameters of an analytics event with one pair.
    static std::map<std::string, std::string> getDictionary(const std::string& key,
                                                            const std::string& value);
    // The Cross game's analytics points: they only log, and only when `debug` is set.
    static void FlurryAndLog(bool debug, const std::string& event);
    static void FlurryAndLog(bool debug, const std::string& event, const std::string& key,
                             const std::string& value);

    // --- Android
    static constexpr const char* kFileProviderAuthority = "com.kx.fileprovider";

    // Off a phone: the package name of the settings' device profile.
    static std::string GetPackageName();
    // Opens "market://details?id=<appId>" with the platform's link handler.
    static void OpenAppInMarket(const std::string& appId);
    // The mobile network's country as Android reports it ("us"); the text "null" when there is
    // none, also off a phone.
    static std::string GetISOCountryCode();
    // Writes the screen as a JPEG named `saveName` in the external files folder (else the
    // persistent data folder), replacing any file of that name, and returns its path. A name that
    // would leave the folder is refused with an error and gives "".
    static std::string ScreenCapture(const std::string& saveName);
    // Offers the image file to other apps; nothing is shown when the file does not exist.
    static void ShareImage(const std::string& path, const std::string& title,
                           const std::string& text);
    // The same as a mail with the image attached, to `to` when it holds any address.
    static void ShareImageByEmail(const std::string& path, const std::vector<std::string>& to,
                                  const std::string& title, const std::string& text);
};

}  // namespace kxUtil

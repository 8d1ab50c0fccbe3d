/*
 * Keeps one list of reminders for both notification interfaces and mirrors it to a JSON file.
 * Scheduling calls turn a delay into an absolute wall-clock time, journal the request and pass it
 * to put, which adds or replaces an entry and saves; cancelling erases entries and saves too. The
 * constructor loads the file before anything else can change the list, then notes in the journal
 * what it found. No timer runs here: a reminder whose time has passed is only marked as such in
 * that listing.
 */
#include "engine/device/notifications_standin.h"

#include <algorithm>

#include "engine/assets/files.h"
#include "engine/core/log.h"
#include "engine/io/json.h"

namespace engine {
namespace {

const char* kindName(ScheduledNotification::Kind kind) {
    return kind == ScheduledNotification::Kind::Local ? "local" : "float";
}

std::string describe(const ScheduledNotification& n) {
    return std::string(kindName(n.kind)) + " " + std::to_string(n.id) + " at " +
           std::to_string(n.fireAtUnixMs) + ": " + n.text;
}

}  // namespace

NotificationsStandIn::NotificationsStandIn(std::filesystem::path dataDir, const WallClock& clock,
                                           DeviceJournal& journal)
    : file_(std::move(dataDir) / kFile), clock_(clock), journal_(journal) {
    // Needs file_, which the initialiser list has already set; the listing below then reads what
    // this call put in schedule_.
    load();
    const std::int64_t now = clock_.unixMilliseconds();
    for (const ScheduledNotification& n : schedule_) {
        const bool due = n.fireAtUnixMs <= now;
        journal_.record("notifications", JournalKind::Note, "listed",
                        describe(n) + (due ? " (shown while away)" : ""));
    }
    if (!schedule_.empty())
        log::info("Notifications: " + std::to_string(schedule_.size()) +
                  " scheduled from the last run");
}

void NotificationsStandIn::put(ScheduledNotification n) {
    // The key is kind and id together, so local 5 and floating 5 can both be scheduled. A match is
    // overwritten in place, which keeps the order of first scheduling that scheduled() promises.
    auto same = std::find_if(schedule_.begin(), schedule_.end(),
                             [&](const auto& s) { return s.kind == n.kind && s.id == n.id; });
    if (same != schedule_.end())
        *same = std::move(n);
    else
        schedule_.push_back(std::move(n));
    save();
}

void NotificationsStandIn::schedule(const LocalNotification& notification) {
    ScheduledNotification n;
    n.kind = ScheduledNotification::Kind::Local;
    n.id = notification.id;
    // An absolute time stays meaningful after a restart, where a delay would not. With the clock
    // at 1000000, a delay of 5000 gives 1005000, and a delay of -300 is raised to 0 and gives
    // 1000000.
    n.fireAtUnixMs =
        clock_.unixMilliseconds() + std::max<std::int64_t>(0, notification.delay.count());
    n.title = notification.title;
    n.text = notification.text;
    // Has to come before put, which takes n by move and would leave describe an emptied text.
    journal_.call("notifications", "schedule", describe(n));
    put(std::move(n));
}

void NotificationsStandIn::cancel(int id) {
    journal_.call("notifications", "cancel", std::to_string(id));
    // The kind test spares a floating reminder with the same id. An unknown id erases nothing, but
    // the file is still rewritten.
    std::erase_if(schedule_, [&](const auto& s) {
        return s.kind == ScheduledNotification::Kind::Local && s.id == id;
    });
    save();
}

void NotificationsStandIn::cancelAll() {
    journal_.call("notifications", "cancelAll");
    std::erase_if(schedule_,
                  [](const auto& s) { return s.kind == ScheduledNotification::Kind::Local; });
    save();
}

void NotificationsStandIn::send(int id, int type, const std::string& message,
                                const std::string& play, std::int64_t delayMilliseconds,
                                int theme) {
    ScheduledNotification n;
    n.kind = ScheduledNotification::Kind::Float;
    n.id = id;
    n.fireAtUnixMs = clock_.unixMilliseconds() + std::max<std::int64_t>(0, delayMilliseconds);
    n.text = message;
    n.type = type;
    n.play = play;
    n.theme = theme;
    journal_.call("notifications", "send", describe(n));
    put(std::move(n));
}

// Nothing is ever shown on the desktop, so nothing has been seen or touched.
int NotificationsStandIn::hasNotificationShowed() {
    journal_.call("notifications", "sHasNotificationShowed", "0");
    return 0;
}

int NotificationsStandIn::notificationType() {
    journal_.call("notifications", "sNotificationType", "0");
    return 0;
}

int NotificationsStandIn::notificationUserAction() {
    journal_.call("notifications", "sNotificationUserAction", "0");
    return 0;
}

void NotificationsStandIn::cancelAllSystemNotification() {
    journal_.call("notifications", "cancelAllSystemNotification");
    std::erase_if(schedule_,
                  [](const auto& s) { return s.kind == ScheduledNotification::Kind::Local; });
    save();
}

void NotificationsStandIn::load() {
    std::optional<std::string> text = readFile(file_);
    // No file is the normal first start, so it passes without a log line; unreadable JSON or a top
    // level that is not an array is logged below.
    if (!text) return;
    json::Result<json::Value> doc = json::parse(*text);
    if (!doc || !doc->is_array()) {
        log::error("Notifications: the schedule '" + file_.string() +
                   "' is damaged; it starts empty");
        return;
    }
    for (const json::Value& item : *doc) {
        // The try is inside the loop so that one bad entry costs only itself. A missing kind, id
        // or fireAt throws, as does a field of the wrong type, while the other fields fall back to
        // defaults when absent. The entry joins the schedule only once it is completely read.
        try {
            ScheduledNotification n;
            // Any text other than "float" is read as a local reminder.
            n.kind = item.at("kind").get<std::string>() == "float"
                         ? ScheduledNotification::Kind::Float
                         : ScheduledNotification::Kind::Local;
            n.id = item.at("id").get<int>();
            n.fireAtUnixMs = item.at("fireAt").get<std::int64_t>();
            n.title = item.value("title", "");
            n.text = item.value("text", "");
            n.type = item.value("type", 0);
            n.play = item.value("play", "");
            n.theme = item.value("theme", 0);
            schedule_.push_back(std::move(n));
        } catch (const nlohmann::json::exception&) {
            log::error("Notifications: a damaged entry in '" + file_.string() + "' is skipped");
        }
    }
}

void NotificationsStandIn::save() {
    // Made an array explicitly: a default value would be written as null when the schedule is
    // empty, and load would reject that as damaged.
    json::Value doc = json::Value::array();
    for (const ScheduledNotification& n : schedule_) {
        json::Value item = {
            {"kind", kindName(n.kind)}, {"id", n.id}, {"fireAt", n.fireAtUnixMs}, {"text", n.text}};
        // Only the fields of the entry's own kind are written; load gives the omitted ones the
        // same defaults they have in a new ScheduledNotification.
        if (n.kind == ScheduledNotification::Kind::Local) {
            item["title"] = n.title;
        } else {
            item["type"] = n.type;
            item["play"] = n.play;
            item["theme"] = n.theme;
        }
        doc.push_back(std::move(item));
    }
    writeFileAtomic(file_, doc.dump(2));
}

}  // namespace engine

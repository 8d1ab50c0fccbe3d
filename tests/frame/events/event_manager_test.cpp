/*
 * Checks a static event hub that keeps an ordered list of bound object-and-method callbacks under
 * each name and runs them in turn when the name is raised. Recorder and SelfEditing write their
 * calls into a vector owned by the test, so order and repeats can be compared in one go. A raising
 * leaves out listeners added or removed while it runs, and ends at the first exception, which goes
 * to the log. Because the hub outlives a single test, listeners are taken off again at the end;
 * the destroyed component is the exception, since there the hub itself has to drop the entry.
 */
#include "frame/events/event_manager.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "harness.h"

namespace {

// Writes down each call; the hub's map is static, so every test uses its own event names.
struct Recorder {
    std::vector<std::string>* calls;
    std::string name;
    int throwsLeft = 0;
    // Records before throwing, so a call that fails still shows in the list. throwsLeft counts
    // down, so a recorder started with 1 fails on its first call and works from then on.
    void Heard() {
        calls->push_back(name);
        if (throwsLeft > 0) {
            --throwsLeft;
            throw std::runtime_error("boom");
        }
    }
    void Other() { calls->push_back(name + "-other"); }
};

TEST(EventManagerTest, AbsentNameDoesNothingAndLogsNothing) {
    engine::LogCapture log;
    EventManager::TriggerEvent("RewardBtn");
    EventManager::StopListening("RewardBtn", EventCallback());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(EventManager::ListenerCount("RewardBtn"), 0u);
}

TEST(EventManagerTest, AddTwiceRemoveOnceAndSameness) {
    std::vector<std::string> calls;
    Recorder a{&calls, "a"}, b{&calls, "b"};
    EventManager::StartListening("E1", EventCallback(&a, &Recorder::Heard));
    EventManager::StartListening("E1", EventCallback(&b, &Recorder::Heard));
    // The stored list is now a, b, a: the same callback may be added twice and then runs once for
    // each entry.
    EventManager::StartListening("E1", EventCallback(&a, &Recorder::Heard));
    EventManager::TriggerEvent("E1");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));

    // Neither another method of the object nor the method on another object is the same callback.
    EventManager::StopListening("E1", EventCallback(&a, &Recorder::Other));
    Recorder c{&calls, "c"};
    EventManager::StopListening("E1", EventCallback(&c, &Recorder::Heard));
    EXPECT_EQ(EventManager::ListenerCount("E1"), 3u);

    // A separately made callback removes the last stored occurrence.
    EventManager::StopListening("E1", EventCallback(&a, &Recorder::Heard));
    calls.clear();
    EventManager::TriggerEvent("E1");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

    EventManager::StopListening("E1", EventCallback(&a, &Recorder::Heard));
    EventManager::StopListening("E1", EventCallback(&b, &Recorder::Heard));
    EXPECT_EQ(EventManager::ListenerCount("E1"), 0u);
    // A name whose last listener has gone can be used again like a new one.
    EventManager::StartListening("E1", EventCallback(&b, &Recorder::Heard));
    calls.clear();
    EventManager::TriggerEvent("E1");
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
    EventManager::StopListening("E1", EventCallback(&b, &Recorder::Heard));
}

TEST(EventManagerTest, NamesAreCaseSensitive) {
    std::vector<std::string> calls;
    Recorder a{&calls, "a"};
    EventManager::StartListening("RewardFinish_t", EventCallback(&a, &Recorder::Heard));
    EventManager::TriggerEvent("rewardfinish_t");
    EXPECT_TRUE(calls.empty());
    EventManager::StopListening("RewardFinish_t", EventCallback(&a, &Recorder::Heard));
}

TEST(EventManagerTest, ThrowingCallbackStopsThatRaisingOnly) {
    engine::LogCapture log;
    std::vector<std::string> calls;
    Recorder first{&calls, "first", 1}, second{&calls, "second"};
    EventManager::StartListening("E2", EventCallback(&first, &Recorder::Heard));
    EventManager::StartListening("E2", EventCallback(&second, &Recorder::Heard));

    EventManager::TriggerEvent("E2");
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    // The hub catches the exception itself: the text of what() is logged first as an error, then a
    // warning that ends with the event name and the callback type.
    auto lines = log.lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "error:boom");
    EXPECT_EQ(lines[1].level, engine::LogLevel::Warning);
    EXPECT_EQ(lines[1].text, "事件类型转换无效，检查事件名是否正确:E2:Action");
    EXPECT_EQ(EventManager::ListenerCount("E2"), 2u);

    calls.clear();
    EventManager::TriggerEvent("E2");
    // first has used up its one throw, and both listeners were kept, so this raising gets through
    // to second.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EventManager::StopListening("E2", EventCallback(&first, &Recorder::Heard));
    EventManager::StopListening("E2", EventCallback(&second, &Recorder::Heard));
}

TEST(EventManagerTest, StoredCallbacksOfAnotherTypeAreNotRun) {
    engine::LogCapture log;
    struct Typed {
        int got = 0;
        void Take(int v) { got = v; }
    } t;
    // TriggerEvent passes no argument here, so a callback that expects an int cannot be run. It
    // stays stored until it is removed with a delegate of the same type.
    EventManager::StartListening("E3", Delegate<int>(&t, &Typed::Take));
    EventManager::TriggerEvent("E3");
    EXPECT_EQ(t.got, 0);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warning,
                             "事件类型转换无效，检查事件名是否正确:E3:Action`1"));
    EventManager::StopListening("E3", Delegate<int>(&t, &Typed::Take));
    EXPECT_EQ(EventManager::ListenerCount("E3"), 0u);
}

// Raising works over the list as it was when the raising began.
struct SelfEditing {
    std::vector<std::string>* calls;
    // Has to be set on an object whose AddOther or RemoveOther is going to run, as both bind a
    // callback to it.
    SelfEditing* other = nullptr;
    void AddOther() {
        calls->push_back("adder");
        EventManager::StartListening("E4", EventCallback(other, &SelfEditing::Plain));
    }
    void RemoveOther() {
        calls->push_back("remover");
        EventManager::StopListening("E4", EventCallback(other, &SelfEditing::Plain));
    }
    void Plain() { calls->push_back("plain"); }
};

TEST(EventManagerTest, ListenersAddedWhileRaisingRunFromTheNextRaising) {
    std::vector<std::string> calls;
    SelfEditing late{&calls}, adder{&calls, &late};
    EventManager::StartListening("E4", EventCallback(&adder, &SelfEditing::AddOther));
    EventManager::TriggerEvent("E4");
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    EventManager::StopListening("E4", EventCallback(&adder, &SelfEditing::AddOther));
    calls.clear();
    EventManager::TriggerEvent("E4");
    EXPECT_EQ(calls, (std::vector<std::string>{"plain"}));

    // One removed by an earlier callback of the same raising is skipped.
    SelfEditing remover{&calls, &late};
    // The entry for late that AddOther made is still stored. It is taken off and added again
    // behind remover, since a callback that has already run could not be skipped.
    EventManager::StopListening("E4", EventCallback(&late, &SelfEditing::Plain));
    EventManager::StartListening("E4", EventCallback(&remover, &SelfEditing::RemoveOther));
    EventManager::StartListening("E4", EventCallback(&late, &SelfEditing::Plain));
    calls.clear();
    EventManager::TriggerEvent("E4");
    EXPECT_EQ(calls, (std::vector<std::string>{"remover"}));
    EventManager::StopListening("E4", EventCallback(&remover, &SelfEditing::RemoveOther));
    EXPECT_EQ(EventManager::ListenerCount("E4"), 0u);
}

class RewardListener : public engine::Component {
    ENGINE_COMPONENT("RewardListener", "RewardListener")

public:
    int heard = 0;
    void OnReward() { ++heard; }
};

TEST(EventManagerTest, DestroyedComponentThatNeverStoppedListeningIsNotCalled) {
    enginetest::Harness h;
    auto* o = h.world().createObject("Listener");
    auto* c = o->addComponent<RewardListener>();
    EventManager::StartListening("E5", EventCallback(c, &RewardListener::OnReward));
    EventManager::TriggerEvent("E5");
    EXPECT_EQ(c->heard, 1);
    // After the frame c points to freed memory, so heard cannot be read again. The count dropping
    // to 0 without a StopListening shows that the hub removed the entry itself.
    h.world().destroy(o);
    h.frame();
    EventManager::TriggerEvent("E5");  // would reach freed memory
    EXPECT_EQ(EventManager::ListenerCount("E5"), 0u);
}

}  // namespace

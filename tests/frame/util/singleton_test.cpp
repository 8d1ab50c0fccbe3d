/*
 * Small components built on the three singleton bases are run in fresh harnesses to show when
 * Instance() creates an object, finds one or answers null. First use makes a persistent object,
 * later uses give back the same one, and a duplicate removes itself. After quitting, Singleton and
 * vx_SingletonMono answer null, while vx_Singleton still answers an instance. The Init counters
 * and the results of quit callbacks are static because they must be readable from outside the
 * components; the quitting state, though static too, ends with its run.
 */
#include "frame/util/singleton.h"

#include <string>

#include <gtest/gtest.h>

#include "harness.h"

namespace {

class SeaModel : public Singleton<SeaModel> {
    ENGINE_COMPONENT("SeaModel", "Test.SeaModel")

public:
    static inline int inits = 0;

protected:
    // This base's Init hands back the instance, unlike the other two bases, whose Init returns
    // nothing.
    SeaModel* Init() override {
        ++inits;
        return this;
    }
};

// The base without a quitting guard, so its users must expect a new, empty instance once the old
// one is gone.
class CroModel : public kxUtil::vx_Singleton<CroModel> {
    ENGINE_COMPONENT("CroModel", "Model.CroModel")

public:
    static inline int inits = 0;

protected:
    void Init() override { ++inits; }
};

class CroReader : public kxUtil::vx_SingletonMono<CroReader> {
    ENGINE_COMPONENT("CroReader", "Test.CroReader")

public:
    static inline int inits = 0;

protected:
    void Init() override { ++inits; }
};

// Only ever destroyed in the middle of a run, by the test that shows what follows.
class LateModel : public Singleton<LateModel> {
    ENGINE_COMPONENT("LateModel", "Test.LateModel")

protected:
    LateModel* Init() override { return this; }
};

// Two scenes with the same content, so that a test can leave one for the other and see what
// survives.
void registerScenes(enginetest::Harness& h) {
    h.world().registerScene("A", [](engine::World& w) { w.createObject("Camera"); });
    h.world().registerScene("B", [](engine::World& w) { w.createObject("Camera"); });
}

// Runs the same first-use check for each base. createdLog is the start of the expected message up
// to the object's name; an empty one means that nothing at all may be logged.
template <typename T>
void expectFirstUseCreates(const std::string& createdLog) {
    enginetest::Harness h;
    registerScenes(h);
    // Static counters keep their value from earlier harnesses, so this one starts again at zero.
    T::inits = 0;
    T* first = T::Instance();
    ASSERT_NE(first, nullptr);
    const std::string name = "(singleton) " + std::string(T::kFullTypeName);
    EXPECT_EQ(first->object().name(), name);
    // Being persistent is what carries the object through the two scene loads below.
    EXPECT_TRUE(first->object().persistent());
    EXPECT_EQ(T::inits, 1);
    if (createdLog.empty())
        EXPECT_TRUE(h.log().lines().empty());
    else
        EXPECT_TRUE(h.log().contains(engine::LogLevel::Info, createdLog + name + "'"));

    h.world().loadScene("A");
    h.frame();
    h.world().loadScene("B");
    h.frame();
    EXPECT_EQ(T::Instance(), first);
    EXPECT_EQ(T::inits, 1);
    // The same pointer alone would not rule out a second component somewhere, so the world is
    // searched as well.
    EXPECT_EQ(h.world().findObjectsOfType<T>().size(), 1u);
}

TEST(SingletonTest, FirstUseCreatesOneSurvivingInstance) {
    expectFirstUseCreates<SeaModel>(
        "[Singleton] An instance of Test.SeaModel is needed in the scene, so '");
    expectFirstUseCreates<CroModel>("");
    expectFirstUseCreates<CroReader>(
        "[vx_Singleton] An instance of Test.CroReader is needed in the scene, so '");
}

// Checks that an instance already placed in the world is used. A non-empty prefix means that the
// base has to search for it and logs the find; an empty one means that no such message may appear.
template <typename T>
void expectSceneInstanceUsed(const std::string& prefix) {
    enginetest::Harness h;
    auto* placed = h.world().createObject("Placed")->addComponent<T>();
    // Counted before Instance(), so an equal count afterwards shows that no extra object was made.
    std::size_t objects = h.world().objectCount();
    EXPECT_EQ(T::Instance(), placed);
    EXPECT_EQ(h.world().objectCount(), objects);
    EXPECT_EQ(h.log().contains("Using instance already created"), !prefix.empty());
    if (!prefix.empty()) {
        EXPECT_TRUE(h.log().contains(prefix + " Using instance already created: Placed"));
    }

    // A second one made while the first is registered removes its own object at the frame's end.
    auto* second = h.world().createObject("Second")->addComponent<T>();
    (void)second;
    h.frame();
    EXPECT_EQ(h.world().find("Second"), nullptr);
    EXPECT_EQ(T::Instance(), placed);  // the duplicate's end did not close the door
}

TEST(SingletonTest, SceneInstanceIsUsedAndDuplicatesRemoveThemselves) {
    // Search's base registers the placed one when it wakes, so there is nothing to search for.
    expectSceneInstanceUsed<SeaModel>("");
    expectSceneInstanceUsed<CroModel>("");
    expectSceneInstanceUsed<CroReader>("[vx_Singleton]");
}

// With two of a kind the bases that search log an error but still answer one of them, so callers
// do not get null.
TEST(SingletonTest, MoreThanOneInTheSceneIsAnError) {
    struct Case {
        std::function<void(engine::World&)> place;
        std::function<void()> instance;
        const char* error;
    } cases[] = {
        {[](engine::World& w) {
             w.createObject("A")->addComponent<CroModel>();
             w.createObject("B")->addComponent<CroModel>();
         },
         [] { EXPECT_NE(CroModel::Instance(), nullptr); },
         "[Singleton] Something went really wrong  - there should never be more than 1 "
         "singleton! Reopening the scene might fix it."},
        {[](engine::World& w) {
             w.createObject("A")->addComponent<CroReader>();
             w.createObject("B")->addComponent<CroReader>();
         },
         [] { EXPECT_NE(CroReader::Instance(), nullptr); },
         "[vx_Singleton] Something went really wrong  - there should never be more than 1 "
         "singleton! Reopening the scene might fix it."},
    };
    for (const auto& c : cases) {
        enginetest::Harness h;
        // Both wake inside one build, before either is registered.
        {
            // The inner block must close before Instance() is called, so that both components are
            // in place when the search starts.
            engine::World::BuildScope build(h.world());
            c.place(h.world());
        }
        c.instance();
        EXPECT_TRUE(h.log().contains(engine::LogLevel::Error, c.error)) << c.error;
    }
}

TEST(SingletonTest, GuardedBasesAnswerNoneOnceQuitting) {
    enginetest::Harness h;
    // All three are created before quitting; the checks below are about what an already used
    // singleton answers.
    ASSERT_NE(SeaModel::Instance(), nullptr);
    ASSERT_NE(CroReader::Instance(), nullptr);
    ASSERT_NE(CroModel::Instance(), nullptr);
    h.engine().quit();
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Info, "CroReaderonDestory"));
    EXPECT_EQ(SeaModel::Instance(), nullptr);
    EXPECT_EQ(CroReader::Instance(), nullptr);
    // The unguarded base never answers none: late onDestroy callbacks still reach their model.
    EXPECT_NE(CroModel::Instance(), nullptr);
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning,
                                 "[Singleton] Instance 'Test.SeaModel' already destroyed on "
                                 "application quit. Won't create again - returning null."));
    EXPECT_TRUE(h.log().contains(engine::LogLevel::Warning,
                                 "[vx_Singleton] Instance 'Test.CroReader' already destroyed on "
                                 "application quit. Won't create again - returning null."));
}

// The inner block ends the first run completely. The guard is static, so without a reset the
// second harness would get null from its first Instance() call.
TEST(SingletonTest, TheGuardEndsWithItsRun) {
    {
        enginetest::Harness h;
        ASSERT_NE(SeaModel::Instance(), nullptr);
    }
    enginetest::Harness next;
    EXPECT_NE(SeaModel::Instance(), nullptr);
    EXPECT_FALSE(SeaModel::applicationIsQuitting());
}

// For a guarded base, destroying the registered object has the same effect as quitting: Instance()
// answers null for the rest of the run. A duplicate's end does not do this.
TEST(SingletonTest, DestroyingTheRegisteredInstanceClosesTheDoorForTheRun) {
    enginetest::Harness h;
    LateModel* model = LateModel::Instance();
    ASSERT_NE(model, nullptr);
    h.world().destroy(&model->object());
    // The destroyed object goes at the end of the frame, so a frame has to run before asking
    // again.
    h.frame();
    EXPECT_EQ(LateModel::Instance(), nullptr);

    // The unguarded base makes a new one instead.
    CroModel* cro = CroModel::Instance();
    h.world().destroy(&cro->object());
    h.frame();
    CroModel* again = CroModel::Instance();
    ASSERT_NE(again, nullptr);
    // The old object is gone by now, so finding one of this name shows that a new one was made.
    EXPECT_NE(h.world().find("(singleton) Model.CroModel"), nullptr);
}

}  // namespace

namespace {

class QuitReader : public kxUtil::vx_SingletonMono<QuitReader> {
    ENGINE_COMPONENT("QuitReader", "Test.QuitReader")
};
class QuitModel : public kxUtil::vx_Singleton<QuitModel> {
    ENGINE_COMPONENT("QuitModel", "Test.QuitModel")
};

// Asks its models when the app quits, as the notification model asks the level reader.
class QuitNotifier : public engine::Component {
    ENGINE_COMPONENT("QuitNotifier", "Test.QuitNotifier")

public:
    // Static, so the answers can still be read after the quit has destroyed the component.
    static inline QuitReader* reader = nullptr;
    static inline QuitModel* model = nullptr;

protected:
    void onApplicationQuit() override {
        reader = QuitReader::Instance();
        model = QuitModel::Instance();
    }
};

// Saves through its model when its object goes, as the Cross level screen does.
class SavingScreen : public engine::Component {
    ENGINE_COMPONENT("SavingScreen", "Test.SavingScreen")

public:
    static inline QuitModel* got = nullptr;

protected:
    // Runs while the world is being taken down, when the model's own object may already be gone.
    void onDestroy() override { got = QuitModel::Instance(); }
};

// Unlike the test that asks after the quit, this one asks during it: a guarded base still answers
// its live instance from onApplicationQuit.
TEST(SingletonTest, LiveInstancesServeQuitCallbacksAndLateDestroys) {
    enginetest::Harness h;
    QuitReader* reader = QuitReader::Instance();
    QuitModel* model = QuitModel::Instance();
    ASSERT_NE(reader, nullptr);
    h.world().createObject("Notifier")->addComponent<QuitNotifier>();
    h.world().createObject("Level")->addComponent<SavingScreen>();
    h.frame();
    h.world().quit();
    // Quit callbacks come before any object is destroyed, so the live instances still answer.
    EXPECT_EQ(QuitNotifier::reader, reader);
    // Only the addresses are compared, since the objects no longer exist after the quit.
    EXPECT_EQ(QuitNotifier::model, model);
    // Only non-null is required: by this time the model may be the old one or one made anew,
    // depending on which object was destroyed first.
    EXPECT_NE(SavingScreen::got, nullptr);
}

}  // namespace

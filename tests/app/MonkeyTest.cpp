// For a long run: VARUNO_MONKEY_EVENTS=100000 VARUNO_MONKEY_SEED=7 build/test/tests/app_tests
#include <gmock/gmock.h>

#include <QLineEdit>
#include <cstdlib>
#include <set>

#include "Invariants.h"
#include "Monkey.h"

namespace varuno::test {
namespace {

// One phone is used from its first start for this many events; the next one starts afresh.
constexpr int eventsPerPhone = 2500;
constexpr int eventsBetweenAudits = 250;
// The seed modulo three picks one: seed 1 gets displayWithInsets, 2 tabletDisplay and 3
// plainDisplay, so the default run of three phones covers all of them.
constexpr std::array displays{plainDisplay, displayWithInsets, tabletDisplay};

// A text or picture by which each screen is known.
constexpr std::array landmarks{Phrase{"tick.png"},
                               Phrase{"Enter a date button.png"},
                               Phrase{"min"},
                               Phrase{"Date of D0", "Date de J0"},
                               Phrase{"Select a color for this topic", "Choisissez une couleur"},
                               Phrase{"Modify color", "Modifier la couleur"},
                               Phrase{"Lesson name:", "Nom du cours:"},
                               Phrase{"Your Ds:", "Vos Js:"},
                               Phrase{"List name:", "Nom de la liste:"},
                               Phrase{"before", "J avant"},
                               Phrase{"lessons", "cours"},
                               Phrase{"Monday", "Lundi"},
                               Phrase{"Français"},
                               Phrase{"Search a date", "Chercher une date"},
                               Phrase{"Arrow 2.png"}};

// An unset variable gives `otherwise`. std::stoi throws on text that does not start with a number,
// which fails the test.
int setting(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : otherwise;
}

// The monkey keeps a reference to the phone, so phone_ must stay declared before monkey_: members
// are built in that order and destroyed in reverse.
class MonkeyRun {
public:
    explicit MonkeyRun(unsigned seed)
        : phone_({.display = displays.at(seed % displays.size()), .experience = Experience::FirstStart}),
          monkey_(phone_, seed) {}

    // The loop ends at the first failure, so the screenshot shows the phone as the failing event
    // left it. The event number here and the seed in the caller's trace are what it takes to play
    // the failure again.
    void play(std::set<std::string_view>& unseen) {
        for (int event = 1; event <= eventsPerPhone && !testing::Test::HasFailure(); ++event) {
            SCOPED_TRACE("event " + std::to_string(event));
            EXPECT_NO_THROW(monkey_.act());
            EXPECT_EQ(breachInStore(phone_.myData()), "");
            EXPECT_EQ(breachInFields(phone_), "");
            if (event % 20 == 0) Phone::paint();
            if (event % eventsBetweenAudits == 0) audit();
            if (!unseen.empty()) strikeOffWhatIsInView(unseen);
        }
        if (testing::Test::HasFailure()) phone_.screenshot("monkey.png");
    }

private:
    // A failed ASSERT leaves only this method; play() then stops because the test has a failure.
    // The counts are taken on the home page so that one audit can be compared with the next.
    void audit() {
        ASSERT_TRUE(monkey_.goHome());
        phone_.wait(2000ms);
        EXPECT_EQ(breachInFiles(phone_), "");
        // Only the first-use arrow blinks on.
        EXPECT_LE(phone_.stage().timers().pendingCount(), 2U);
        EXPECT_LE(phone_.window().findChildren<QLineEdit*>().size(), 5);
        // The first audit has no earlier count and compares the number with itself. Later ones
        // compare with the audit before, and as a difference ends the run, that is still the first
        // count.
        EXPECT_EQ(objectsBesideThePages(), objectsAtFirst_.value_or(objectsBesideThePages()));
        objectsAtFirst_ = objectsBesideThePages();
    }

    // The pages themselves are rebuilt whole, so each holds one object.
    std::size_t objectsBesideThePages() const {
        // Adds up the children of each layer, then those of each page in the first layer, but goes
        // no deeper. The casts are unchecked: the root's first child, the layers and the pages
        // must all be Groups.
        std::size_t count = 0;
        const auto& layers = static_cast<const Group&>(*phone_.stage().root().children().front()).children();
        for (const auto& layer : layers) count += static_cast<const Group&>(*layer).children().size();
        for (const auto& page : static_cast<const Group&>(*layers.front()).children()) {
            count += static_cast<const Group&>(*page).children().size();
        }
        return count;
    }

    // A text must equal the landmark exactly, in either language. The set is keyed by the English
    // wording, so that is what is erased even on a French match.
    void strikeOffWhatIsInView(std::set<std::string_view>& unseen) const {
        for (const auto& inView : {phone_.texts(), phone_.images()}) {
            for (const Seen& seen : inView) {
                for (const Phrase& landmark : landmarks) {
                    if (seen.text == landmark.english || seen.text == landmark.french)
                        unseen.erase(landmark.english);
                }
            }
        }
    }

    Phone phone_;
    Monkey monkey_;
    std::optional<std::size_t> objectsAtFirst_;
};

TEST(Monkey, BreaksNothingAndReachesEveryScreen) {
    std::set<std::string_view> unseen;
    for (const Phrase& landmark : landmarks) unseen.insert(landmark.english);
    // Whole phones only: 7500 events make three, 100000 make forty and 6000 make two.
    const int phones = setting("VARUNO_MONKEY_EVENTS", 3 * eventsPerPhone) / eventsPerPhone;
    const int firstSeed = setting("VARUNO_MONKEY_SEED", 1);
    for (int seed = firstSeed; seed < firstSeed + phones; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        MonkeyRun(seed).play(unseen);
        if (HasFailure()) return;
    }
    // The set is shared by all the phones, so it is enough that one of them came to a screen.
    EXPECT_THAT(unseen, testing::IsEmpty());
}

}  // namespace
}  // namespace varuno::test

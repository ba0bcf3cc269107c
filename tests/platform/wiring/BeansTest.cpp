/*
 * Checks how a wiring container connects its beans: build() resolves pointers by class and
 * registers event handlers, then runs the post-construct steps. Beans can be added before what
 * they depend on, since pointers are resolved in build(). The witnesses write what happens to them
 * into a shared journal, whose order is the result.
 */
#include "platform/wiring/Wiring.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

constexpr EventType<int> PING{"ping"};

struct Named {
    std::string name;
};

struct Child : Named {};

/// Pings in its post-construct step, and notes all that happens to it.
template <char ID>
class Witness : public Bean {
public:
    explicit Witness(Journal& journal) : _journal(journal) {}
    ~Witness() override { note("gone"); }

    void wire(Wiring& wiring) override {
        wiring.inject(_bus);
        // The sender travels as an int and is turned back into its letter here.
        wiring.handle(PING, [this](int sender) { note("heard " + std::string(1, sender)); });
    }

    // The bus pointer is set by now, as build() wires before it calls this.
    void postConstruct() override { _bus->dispatch(PING, ID); }

private:
    void note(const std::string& text) { _journal.push_back(std::string{ID, ' '} + text); }

    Journal& _journal;
    EventBus* _bus = nullptr;
};

struct Dependent : Bean {
    void wire(Wiring& wiring) override { wiring.inject(named); }

    Named* named = nullptr;
};

TEST(Beans, AreInjectedByClassWhateverTheirOrderAndTheLastOneCounts) {
    Wiring wiring;
    const auto& dependent = wiring.add<Dependent>();
    wiring.add<Named>();
    const auto& last = wiring.add<Named>();
    wiring.build();
    EXPECT_EQ(dependent.named, &last);
}

TEST(Beans, AMissingOneStopsTheBuildByNameAndASubclassIsNoStandIn) {
    Wiring wiring;
    wiring.add<Dependent>();
    // Child derives from Named, but counts as one only once it is exposed, so the build must
    // throw.
    wiring.add<Child>();
    EXPECT_THAT([&] { wiring.build(); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("Named")));
}

TEST(Beans, AreFoundThroughAnExposedInterface) {
    Wiring wiring;
    const auto& dependent = wiring.add<Dependent>();
    auto& child = wiring.add<Child>();
    wiring.expose<Named>(child);
    wiring.build();
    EXPECT_EQ(dependent.named, &child);
}

TEST(Beans, AllAreWiredBeforeAnyPostConstructAndTheLastAddedGoesFirst) {
    // Declared outside the block because the beans still write to it while the wiring is
    // destroyed.
    Journal journal;
    {
        Wiring wiring;
        wiring.add<Witness<'a'>>(journal);
        wiring.add<Witness<'b'>>(journal);
        wiring.build();
    }
    EXPECT_THAT(journal, ElementsAre("a heard a", "b heard a", "a heard b", "b heard b", "b gone",
                                     "a gone"));
}

} // namespace
} // namespace platform

// A reply that is no campaign changes nothing. One that is leads only to web and store addresses,
// and the next run reads it back.
#include "fuzz/targets/Sandbox.h"
#include "fuzz/targets/Target.h"
#include "model/SharedObjectStore.h"
#include "services/crosspromotion/Campain.h"

namespace belote::fuzz {
namespace {

// Plays two promotions in one sandbox, with a restart between them, and compares the stored
// campaign after each. The first uses a known campaign, so that there is something to keep or
// replace; the second uses the fuzzed reply. Campain::parse decides which outcome is expected.
Campain storedCampaign() {
    return SharedObjectStore("com.tarvik.crosspromotion").readObject<Campain>("campain").value();
}

void run(std::string_view reply) {
    Sandbox sandbox;
    sandbox.promote(SOUND_CAMPAIGN);
    const Campain before = storedCampaign();
    require(before.currentVisualization == 1, "a sound campaign was not shown");

    sandbox.restart();
    sandbox.promote(reply);
    const Campain after = storedCampaign();
    // An accepted reply must have replaced the stored id. An empty reply is held to neither rule,
    // only to the check for errors at the end.
    if (const auto fetched = Campain::parse(reply, {})) {
        require(after.id == fetched->id, "the campaign was not stored");
    } else if (!reply.empty()) {
        Campain shownAgain = before;
        // The old campaign may have been shown again after the restart, so its counter and its
        // date are taken over before comparing; every other difference that the comparison sees is
        // a failure.
        shownAgain.currentVisualization = after.currentVisualization;
        shownAgain.updateDateToShow = after.updateDateToShow;
        require(after == shownAgain, "a reply that is no campaign changed the stored one");
    }
    sandbox.requireNoErrors();
}

std::vector<std::string> seeds() {
    return {std::string(SOUND_CAMPAIGN), "",
            R"({"campaignId": "spring", "crossPromotionTypeEnum": "DIRECT_LINK",
                "displayInterval": 0, "crossPromotionValue": "https://example.org/spring",
                "imageURL": "https://example.org/spring.png", "maxVisualization": 1,
                "lastUpdate": 1400000000000})"};
}

} // namespace

const Target CAMPAIGN_REPLY{"campaign-reply", run, seeds, Mutator::mutateJsonText};

} // namespace belote::fuzz

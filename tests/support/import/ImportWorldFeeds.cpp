// The import world's audio feeds.
#include "tests/support/import/ImportWorld.h"

#include "tests/support/webservice/AnswerXml.h"
#include "tests/support/webservice/FakeService.h"

namespace TestSupport::ImportWorld {

using namespace AnswerXml;

// Answers getUserFeedBroadcasts with the account's two feeds, in the order the header promises.
// The first has markup in both its description and its password, and the password goes through
// fromUtf8 like the description; the second sends its missing password as an empty text, not as
// nil.
void InstallFeeds(FakeService& s) {
    s.setUtf8Answer(QStringLiteral("getUserFeedBroadcasts"),
                    ListResponse(QStringLiteral("getUserFeedBroadcasts"), "userFeedBroadcast",
                                 {{Int("feedId", FireFeed), Str("descr", QString::fromUtf8(FireFeedDescr)),
                                   Str("hostname", "audio9.broadcastify.example"), Str("port", "80"), Str("mount", "/fire"),
                                   Str("password", QString::fromUtf8(FeedPassword))},
                                  {Int("feedId", PoliceFeed), Str("descr", "Columbus Police"),
                                   Str("hostname", "audio2.broadcastify.example"), Str("port", "8000"), Str("mount", "/cpd"),
                                   Str("password", "")}}));
}

}  // namespace TestSupport::ImportWorld

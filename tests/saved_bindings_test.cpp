// Saved key bindings that a hand or another program spoiled: a binding
// that cannot be read keeps its default, and a start says in one printable
// line how many it ignored, however many there are. On both back ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "game_fixture.h"
#include "platform/log.h"
#include "settings/control_bindings.h"

namespace tl::test {
namespace {

size_t Index(Action a) { return static_cast<size_t>(a); }

class SavedBindings : public SaveFolderTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SavedBindings, AnUnreadableBindingKeepsItsDefaultAndOneLineCountsWhatWasIgnored) {
    // The preference file holds a megabyte at most; the store, any amount.
    const int unknown = GetParam() ? 50000 : 300000;
    std::string manyUnknown;
    for (int i = 0; i < unknown; ++i) manyUnknown += (i ? ",nokey" : "nokey") + std::to_string(i);
    if (GetParam()) WritePrefFile("\n");
    {
        PrefStore& prefs = Session().prefs;
        prefs.SetInt(BindingKeysPrefKey(Action::Back), 41);                   // a number, not names
        prefs.SetString(BindingKeysPrefKey(Action::Push), "left,\x1b[2Jwipe");  // one known, one not
        prefs.SetString(BindingKeysPrefKey(Action::Hop), manyUnknown);          // none known
        prefs.SetString(BindingPadPrefKey(Action::Push), "");                   // unbound on purpose
        prefs.Flush();
    }
    Restart();
    ASSERT_EQ(Session().prefs.UsesPreferenceFile(), GetParam());
    LogCapture log;
    LoadControlBindings(*engine);

    const ActionBindings defaults = ActionBindings::Defaults();
    const ActionBindings& b = engine->input.bindings;
    EXPECT_EQ(b.keys[Index(Action::Back)], defaults.keys[Index(Action::Back)]);  // Escape still goes back
    EXPECT_EQ(b.keys[Index(Action::Push)], std::vector<Key>{Key::Left});
    EXPECT_EQ(b.keys[Index(Action::Hop)], defaults.keys[Index(Action::Hop)]);
    EXPECT_TRUE(b.pad[Index(Action::Push)].empty());

    ASSERT_EQ(log.Lines().size(), 1u);
    const std::string& line = log.Lines()[0];
    EXPECT_NE(line.find("2 could not be read and are back to their defaults, " + std::to_string(unknown + 1) +
                        " unknown input names"),
              std::string::npos) << line;
    EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char c) { return c == '\x1b'; })) << line;
    EXPECT_LT(line.size(), 300u);
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, SavedBindings, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "PreferenceFile" : "SqliteStore"; });

}  // namespace
}  // namespace tl::test

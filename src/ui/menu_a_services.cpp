// Our own screens of the local game-services account: the achievements
// with when each was earned, and the best total scores. Signed out, the
// title screen says so instead.
#include <ctime>
#include <iterator>
#include <string>

#include "platform/engine.h"
#include "settings/game_session.h"
#include "settings/save_config.h"
#include "ui/how_to_play.h"
#include "ui/menu_script_a.h"

namespace tl {

namespace {

// The limit handed to BestScores. What reaches the screen also depends on how many labels the row
// node has, because FillServicesRows drops the surplus.
constexpr int kLeaderboardRows = 10;
constexpr const char* kSignedOutNote = "Game services are signed out";

// Milliseconds since the Unix epoch become a calendar day in UTC, not in the player's time zone,
// so a score made near midnight may carry the neighbouring day. 86400000 becomes 86400 seconds and
// prints as 1970-01-02.
std::string DateOf(int64_t ms) {
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm day{};
    gmtime_r(&seconds, &day);
    // A four-digit year gives ten characters and the terminator, which fits in 16.
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &day);
    return text;
}

// What earns each achievement, by its account id.
struct AchievementHint {
    // Compared whole with the id the account reports, so it must match that id exactly.
    std::string_view id;
    const char* hint;
};
constexpr AchievementHint kAchievementHints[] = {
    {"trickline.training_wheels", "complete 5 levels in every location"},
    {"trickline.finish_forest", "complete all 15 Forest Hump levels"},
    {"trickline.perfect_forest", "earn all 45 Forest Hump flags"},
    {"trickline.finish_miami", "complete all 15 Miami Slice levels"},
    {"trickline.perfect_miami", "earn all 45 Miami Slice flags"},
    {"trickline.finish_oiling", "complete all 15 Oiling Point levels"},
    {"trickline.perfect_oiling", "earn all 45 Oiling Point flags"},
    {"trickline.finish_hell", "complete all 15 Hell Hole levels"},
    {"trickline.perfect_hell", "earn all 45 Hell Hole flags"},
    {"trickline.finish_all", "complete all 60 levels"},
    {"trickline.perfect_all", "earn every flag of all 60 levels"},
    {"trickline.finish_race", "win all 30 races"},
    {"trickline.perfect_race", "earn all 90 race flags"},
};
// Checks the count only. An id that differs from the account's still compiles, and its row then
// appears without a hint.
static_assert(std::size(kAchievementHints) == SaveConfig::achievementIds.size());

// An id that is not in the table gives an empty string, which AchievementRows takes as a sign to
// leave out the colon as well.
std::string HintOf(const std::string& id) {
    for (const AchievementHint& h : kAchievementHints)
        if (h.id == id) return h.hint;
    return "";
}

std::vector<std::string> AchievementRows(const GameServices& account) {
    std::vector<std::string> rows;
    for (const AchievementStatus& a : account.Achievements()) {
        const std::string hint = HintOf(a.id);
        // An earned row reads like "Title   earned 1970-01-02: win all 30 races", an open one like
        // "Title   not yet: win all 30 races".
        rows.push_back(a.title + (a.earned ? "   earned " + DateOf(a.earnedAtMs) : "   not yet") +
                       (hint.empty() ? "" : ": " + hint));
    }
    return rows;
}

// Places are counted in the order BestScores returns, so two equal scores still get different
// numbers. The first row looks like "1.   5000   1970-01-02".
std::vector<std::string> LeaderboardRows(const GameServices& account) {
    std::vector<std::string> rows;
    int place = 1;
    for (const ScoreEntry& e :
         account.BestScores(std::string(SaveConfig::totalScoreLeaderboardId), kLeaderboardRows))
        rows.push_back(std::to_string(place++) + ".   " + std::to_string(e.score) + "   " + DateOf(e.reportedAtMs));
    if (rows.empty()) rows.push_back("No scores yet: finish a level");
    return rows;
}

// Row i goes to child i. Labels past the last row are emptied, because the achievements,
// leaderboard and how-to-play screens share these nodes and would otherwise keep each other's
// text: 3 rows over 13 labels blank the last ten. A child without a label still uses up its index.
void FillServicesRows(SceneNode* parent, const std::vector<std::string>& rows) {
    if (!parent) return;
    for (size_t i = 0; i < parent->ChildCount(); ++i)
        if (TextLabel* label = LabelOf(parent->Child(i))) label->text = i < rows.size() ? rows[i] : "";
}

}  // namespace

void MenuScript_A::ShowHowToPlay() {
    Engine& engine = GetEngine();
    // The title and the rows are both built for the device used last, as it is at the moment of
    // opening.
    const InputDevice device = engine.input.Actions().LastDevice();
    if (TextLabel* title = LabelOf(servicesTitle)) title->text = HowToPlayTitle(device);
    std::vector<std::string> rows;
    for (const HowToPlayRow& row : HowToPlayRows(engine.input.bindings, device, Globals(engine).useSkater))
        rows.push_back(HowToPlayLine(row));
    FillServicesRows(servicesRows, rows);
    SetMenuMode(MENU_HOW_TO_PLAY);
}

void MenuScript_A::ShowServicesScreen(int menuMode) {
    GameServices& account = GameSession::Of(GetEngine()).account.Get();
    // Sign-in is tried again only when the account is signed out. If that fails, the note is
    // written and the current screen stays.
    if (!account.IsSignedIn() && !account.SignIn()) {
        if (TextLabel* note = LabelOf(mainMenuServicesNote)) note->text = kSignedOutNote;
        return;
    }
    // Any mode other than MENU_ACHIEVEMENTS gets the leaderboard's title and rows.
    const bool achievements = menuMode == MENU_ACHIEVEMENTS;
    if (TextLabel* title = LabelOf(servicesTitle)) title->text = achievements ? "ACHIEVEMENTS" : "LEADERBOARD";
    const std::vector<std::string> rows = achievements ? AchievementRows(account) : LeaderboardRows(account);
    FillServicesRows(servicesRows, rows);
    // Comes last, so the shared labels hold the new text before their camera is switched on.
    SetMenuMode(menuMode);
}

}  // namespace tl

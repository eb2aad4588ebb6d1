// Our own screens of the local game-services account: the achievements
// with when each was earned, and the best total scores. Signed out, the
// title screen says so instead.
#include <ctime>
#include <string>

#include "platform/engine.h"
#include "settings/game_session.h"
#include "settings/save_config.h"
#include "ui/menu_script_a.h"

namespace tl {

namespace {

constexpr int kLeaderboardRows = 10;
constexpr const char* kSignedOutNote = "Game services are signed out";

// Gives the day in UTC, so the machine's time zone does not matter. 86400000 ms is 86400 s and
// reads "1970-01-02". The buffer has room for these ten characters and the end mark.
std::string DateOf(int64_t ms) {
    const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm day{};
    gmtime_r(&seconds, &day);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &day);
    return text;
}

// The date is read only for an earned achievement.
std::vector<std::string> AchievementRows(const GameServices& account) {
    std::vector<std::string> rows;
    for (const AchievementStatus& a : account.Achievements())
        rows.push_back(a.title + (a.earned ? "   earned " + DateOf(a.earnedAtMs) : "   not yet"));
    return rows;
}

// Places are counted in the order BestScores returns, so equal scores still get different places.
// An empty list yields one line of text, not a blank screen.
std::vector<std::string> LeaderboardRows(const GameServices& account) {
    std::vector<std::string> rows;
    int place = 1;
    for (const ScoreEntry& e :
         account.BestScores(std::string(SaveConfig::totalScoreLeaderboardId), kLeaderboardRows))
        rows.push_back(std::to_string(place++) + ".   " + std::to_string(e.score) + "   " + DateOf(e.reportedAtMs));
    if (rows.empty()) rows.push_back("No scores yet: finish a level");
    return rows;
}

}  // namespace

// Tries to sign in first when needed. If that fails, only the note changes and the current screen
// stays.
void MenuScript_A::ShowServicesScreen(int menuMode) {
    GameServices& account = GameSession::Of(GetEngine()).account.Get();
    if (!account.IsSignedIn() && !account.SignIn()) {
        if (TextLabel* note = LabelOf(mainMenuServicesNote)) note->text = kSignedOutNote;
        return;
    }
    const bool achievements = menuMode == MENU_ACHIEVEMENTS;
    if (TextLabel* title = LabelOf(servicesTitle)) title->text = achievements ? "ACHIEVEMENTS" : "LEADERBOARD";
    const std::vector<std::string> rows = achievements ? AchievementRows(account) : LeaderboardRows(account);
    if (servicesRows) {
        // Both lists share these labels, so unused ones are blanked to clear what the other list
        // left. Rows beyond the number of labels are not shown.
        for (size_t i = 0; i < servicesRows->ChildCount(); ++i)
            if (TextLabel* label = LabelOf(servicesRows->Child(i))) label->text = i < rows.size() ? rows[i] : "";
    }
    SetMenuMode(menuMode);
}

}  // namespace tl

// The race ghost in the run: which recording a race loads, and when the
// ghost plays, records and measures the gap. The ghost itself is
// rules/race_ghost.h.
#include <filesystem>
#include <string>

#include "art/art_layout.h"
#include "platform/bounded_read.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/printable_text.h"
#include "platform/resources.h"
#include "rider/skater_control.h"
#include "rules/finish_numbers.h"
#include "rules/ghost_file.h"
#include "settings/game_session.h"

namespace tl {

namespace {

std::optional<std::vector<uint8_t>> GhostBytes(ResourceLoader& resources, const std::string& file, int raceNumber) {
    if (!file.empty()) {
        std::string why;
        auto bytes = ReadFileBounded(file, kMaxGhostFileBytes, &why);
        std::error_code ec;
        if (!bytes) Log(std::filesystem::exists(file, ec) ? "Ghost file " + PrintableText(why)
                                                         : "Ghost file not found: " + PrintableText(file));
        return bytes;
    }
    return resources.LoadBytes("RecordingsBIN/Record" + std::to_string(raceNumber));
}

}  // namespace

// Only the race number picks the recording.
bool SkaterControl::LoadGhost(int, int raceNumber) {
    GlobalSettings& gs = Globals();
    ghost.ResetGhostRecordAndPlayback();
    // The player's own best when asked for and whole; else the race's ghost.
    std::optional<std::vector<uint8_t>> bytes =
        gs.raceAgainstOwnBest ? RaceGhost::OwnBestBytes(Session().prefs, GetEngine().saveDir, raceNumber)
                              : std::nullopt;
    ghost.racingOwnBest = bytes.has_value();
    if (!bytes) bytes = GhostBytes(GetEngine().resources, Session().options.ghostFileOverride, raceNumber);
    ghost.hasGhostRecording = bytes.has_value();
    if (!bytes || !ghost.LoadTracks(*bytes, raceNumber)) return false;
    // The translucent sheet of the rider kind being played.
    if (ghost.ghostSkaterMaterial)
        ghost.ghostSkaterMaterial->mainTexture =
            GetEngine().resources.LoadTexture(gs.useSkater ? kSkaterGhostSheet : kBmxGhostSheet);
    return true;
}

void SkaterControl::UpdateGhostRecordAndPlayback() {
    UpdateGhostGap();
    if (ghost.playbackGhost && !ghost.Finished()) UpdateGhostPlayback();
}

void SkaterControl::UpdateGhostPlayback() { ghost.Play(currentDelta, FrameSeconds()); }

// It ticks with the race clock: once per run step, from the first one to the finish.
void SkaterControl::RecordGhostStep() {
    if (!ghost.recordGhost || !gameStarted || finishedLevel || currentGameState != GAME_STATE_PLAYING) return;
    ghost.Record(theSkater->Position(), theSkater->EulerAngles().z, currentSheetFrame, currentDelta);
}

void SkaterControl::SetUpGhostGap() {
    GUI_ghostGap3DText = inGameGuiParent ? inGameGuiParent->FindInDescendants("GUI_ghostGap3DText") : nullptr;
    ghostGapTextMesh = LabelOf(GUI_ghostGap3DText);
    if (ghostGapTextMesh) {
        ghostGapTextMesh->color = guiComboLandedColor;
        ghostGapTextMesh->text.clear();
    }
    ghost.ResetGap();
}

void SkaterControl::UpdateGhostGap() {
    if (!gameStarted || finishedLevel) return;
    if (ghost.UpdateGap(Globals().showGhostGap, theSkater->Position().x, timeElapsed) && ghostGapTextMesh)
        ghostGapTextMesh->text = GapText(ghost.ghostGap);
}

}  // namespace tl

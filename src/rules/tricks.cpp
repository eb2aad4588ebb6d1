// Starting tricks and stepping their frames on the rider sheet.
#include "rider/skater_control.h"
#include "rider/trick_rows.h"
#include "settings/game_session.h"

namespace tl {

// Spreads the trick rows over arrays indexed by trick id. The exceptions come after the loop,
// which would otherwise overwrite them.
void SkaterControl::BuildTrickTables() {
    for (const TrickRow& row : TrickTable()) {
        const auto i = static_cast<size_t>(row.id);
        trickDescriptions[i] = row.description;
        trickComboFrames[i] = row.comboFrame;
        // The pointer aims at a list inside this very object, so a copy of the object would still
        // point at the first one's lists.
        trickFrameIndexes[i] = row.frames ? &(this->*row.frames) : nullptr;
    }
    // The sketchy test's lists differ from the played ones in three places.
    trickFrameIndexes[TRICK_PEDAL] = &pedalMediumFrames;
    trickFrameIndexes[TRICK_FRONTFLIP] = &frontflipFrames;
    for (int id : {TRICK_LAND_SOFT, TRICK_LAND_HARD, TRICK_PUSH_OFF, TRICK_VICTORY, TRICK_RACE_LOST})
        trickFrameIndexes[static_cast<size_t>(id)] = nullptr;
}

// Tells whether a trick is under way that DoTrick must not cut short. Pedalling, pushing, landing
// and filler tricks do not count, so a new trick may replace them at once.
bool SkaterControl::IsTricking() const {
    switch (currentTrick) {
        case TRICK_NONE:
        case TRICK_PEDAL:
        case TRICK_PUSH:
        case TRICK_LAND_SOFT:
        case TRICK_LAND_HARD:
            return false;
        default:
            return !IsFillerTrick(currentTrick);
    }
}

void SkaterControl::DoTrick(int trickType) {
    // A rider standing at the start waits for its push-off: a grind tapped
    // in then would take the push-off's place, and the rider would never
    // set off.
    if (currentMoveType == MOVE_NONE && trickType != TRICK_PUSH_OFF && trickType != TRICK_VICTORY &&
        trickType != TRICK_RACE_LOST)
        return;
    // Requests are turned down before any state of the current trick changes, so a refused grind
    // leaves the rider's animation as it was.
    if (IsGrindTrick(trickType) && !IsInRangeOfGrindableTile()) return;
    // Pushing needs a tile underfoot and a rider who is not in the air or on a grind.
    if (trickType == TRICK_PEDAL || trickType == TRICK_PUSH) {
        if (!currTile || currentMoveType == MOVE_JUMPING || currentMoveType == MOVE_FALLING ||
            currentMoveType == MOVE_GRINDING)
            return;
    }
    if (trickType == TRICK_PEDAL && !Globals().useSkater) {
        // The pedal animation follows the speed. With a maximumSpeed of 30, below 10 takes the
        // slow list, below 24 the medium one, and 24 or more the fast one.
        const float x = moveVector.x;
        if (x < tuning.maximumSpeed / 3)
            pedalFrames = pedalSlowFrames;
        else if (x < tuning.maximumSpeed / 1.25f)
            pedalFrames = pedalMediumFrames;
        else
            pedalFrames = pedalFastFrames;
    }
    if (Globals().useSkater) {
        // The board's stance after a nose or tail grind.
        if (IsNoseGrind(currentTrick))
            trickType = NollieForm(trickType);
        else if (IsTailGrind(currentTrick))
            trickType = RegularForm(trickType);
    }
    // Tested first because currentTrick is used as an index in the next statement, where the &&
    // stops before the lookup.
    const bool known = currentTrick >= 0 && currentTrick < numberOfTricks;
    const bool linking =
        known && currentFrame >= trickComboFrames[static_cast<size_t>(currentTrick)] && IsTricking();
    // Linking means that a trick under way has reached its combo frame. With a combo frame of 6, a
    // filler trick may follow from frame 6 on, and other tricks are still refused.
    if (linking) {
        if (!IsFillerTrick(trickType)) return;
    } else {
        // A trick short of its combo frame runs on undisturbed, and asking again for the current
        // one does not restart it.
        if (IsTricking() || trickType == currentTrick) return;
        if (!IsNonScoringTrick(trickType)) trickBufferAllowed = false;
    }
    // Has to look at currentTrick before it is replaced below.
    if ((currentTrick == TRICK_PEDAL || currentTrick == TRICK_PUSH) && controls.pushButtonCached) justFinishedPushing = true;
    currentFrame = 0;
    currentTrick = trickType;
    // Non-scoring tricks play their frames but leave the grind depth and the combo alone.
    if (IsNonScoringTrick(trickType)) return;
    grindDepth = grindDepths.normal;
    AddTrickToCombo(trickType);
}

// Ends the trick without choosing a pose; the callers do that. The push test must come before
// currentTrick is cleared.
void SkaterControl::TrickFinished() {
    if ((currentTrick == TRICK_PEDAL || currentTrick == TRICK_PUSH) && controls.pushButtonCached) justFinishedPushing = true;
    currentFrame = 0;
    currentTrick = TRICK_NONE;
}

// Sheet frames count from the top left, but texture offsets start at the bottom, hence the
// subtraction from 1. With 8 frames across and a fraction of 0.125, frame 10 is column 2, row 1,
// at offset (0.25, 0.75).
void SkaterControl::SetSkaterFrame(int newFrame) {
    currentSheetFrame = newFrame;
    const int column = newFrame % framesAcross;
    const int row = newFrame / framesAcross;
    skaterMaterial->mainTextureOffset = {frameFraction * static_cast<float>(column),
                                         1 - frameFraction - frameFraction * static_cast<float>(row)};
    skaterMaterial->mainTextureScale = {frameFraction, frameFraction};
}

void SkaterControl::UpdateSkaterFrames() {
    if (currentTrick == TRICK_NONE) return;
    // An id outside the table gets the rolling pose, as the lookup below needs a valid index.
    if (currentTrick < 0 || currentTrick >= numberOfTricks) {
        SetSkaterFrame(rollingFrame);
        return;
    }
    const TrickRow& row = TrickTable()[static_cast<size_t>(currentTrick)];
    switch (row.stepper) {
        case TrickStepper::Push:
            // A pedal plays the list DoTrick chose by speed, not the one in its row.
            UpdatePushTrick(currentTrick == TRICK_PEDAL ? pedalFrames : this->*row.frames);
            // The step above has already moved currentFrame on, so this compares the number of the
            // next frame, not the one on show.
            if (currentTrick == TRICK_PUSH_OFF && currentFrame == pushOffStartFrame && standingStill)
                DropBoardAndTakeOff();
            break;
        case TrickStepper::Land:
            UpdateLandTrick(this->*row.frames);
            break;
        case TrickStepper::Link:
            UpdateLinkTrick(this->*row.frames);
            break;
        case TrickStepper::Jump:
            UpdateJumpTrick(this->*row.frames, contactFrameNumber);
            break;
        case TrickStepper::None:
            SetSkaterFrame(rollingFrame);
            break;
    }
}

// The timer restarts at 0, so a long frame still takes only one step.
bool SkaterControl::AnimationStepDue() {
    frameTimer += currentDelta;
    if (frameTimer < frameDelay) return false;
    frameTimer = 0;
    return true;
}

void SkaterControl::OnPushStart() {
    if (currentMoveType == MOVE_SLAMMING) return;
    forwardBoost = true;
    // The amount is a speed to reach, not an increase: at speed 10 with an increase of 3 it is 13.
    forwardBoostAmount = moveVector.x + tuning.pushBoostIncrease;
}

void SkaterControl::UpdatePushTrick(const FrameList& trickFrames) {
    if (!AnimationStepDue()) return;
    // The boost comes with the second step of the list, once per push, as currentFrame passes 1
    // only once.
    if (currentFrame == 1) OnPushStart();
    if (currentFrame < static_cast<int>(trickFrames.size())) {
        SetSkaterFrame(trickFrames[static_cast<size_t>(currentFrame)]);
    } else {
        TrickFinished();
        // While justFinishedPushing is set, the last push frame stays up in place of the rolling
        // pose.
        if (!justFinishedPushing) SetSkaterFrame(rollingFrame);
    }
    // After TrickFinished this leaves 1, not 0, with no trick running. DoTrick sets 0 again when
    // the next one starts.
    currentFrame += 1;
}

// One step of a list that ends back in the rolling pose.
void SkaterControl::StepToRollingPose(const FrameList& trickFrames) {
    // A list of 4 frames takes 5 steps: four to show them and one to finish the trick and return
    // to rolling.
    if (currentFrame < static_cast<int>(trickFrames.size())) {
        SetSkaterFrame(trickFrames[static_cast<size_t>(currentFrame)]);
    } else {
        TrickFinished();
        SetSkaterFrame(rollingFrame);
    }
    currentFrame += 1;
}

void SkaterControl::UpdateLandTrick(const FrameList& trickFrames) {
    if (AnimationStepDue()) StepToRollingPose(trickFrames);
}

void SkaterControl::UpdateJumpTrick(const FrameList& trickFrames, int contactFrame) {
    if (!AnimationStepDue()) return;
    // Compared before the step moves currentFrame on, so the jump starts in the same step that
    // shows the contact frame.
    if (currentFrame == contactFrame) OnJumpStart(false);
    StepToRollingPose(trickFrames);
}

// A link trick does not end by itself: 4 frames play as 0, 1, 2, 3, 3, 3 until something else
// changes the trick. The list must not be empty, or last would be -1 and the index invalid.
void SkaterControl::UpdateLinkTrick(const FrameList& trickFrames) {
    if (!AnimationStepDue()) return;
    const int last = static_cast<int>(trickFrames.size()) - 1;
    SetSkaterFrame(trickFrames[static_cast<size_t>(currentFrame < last ? currentFrame : last)]);
    currentFrame += 1;
    // Held at the last frame so that the count cannot grow without end, while a combo frame within
    // the list stays reached.
    if (currentFrame > last) currentFrame = last;
}

}  // namespace tl

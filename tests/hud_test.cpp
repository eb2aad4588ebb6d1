// The in-game HUD: the number labels at their corners and in their
// colours, what a race shows instead, the control graphics by mode and
// setting, the ready caption and the HUD leaving for a popup.
#include <gtest/gtest.h>

#include "game_fixture.h"

namespace tl::test {
namespace {

using SC = SkaterControl;

class HudTest : public InGameFixture {};

// Compares red, green and blue only; alpha takes no part. A null label ends this helper but not
// the test that called it, so the labels after it are still checked and what names the one that
// failed.
void ExpectColor(const TextLabel* label, Color want, const char* what) {
    ASSERT_NE(label, nullptr) << what;
    EXPECT_NEAR(label->color.r, want.r, 1e-6f) << what;
    EXPECT_NEAR(label->color.g, want.g, 1e-6f) << what;
    EXPECT_NEAR(label->color.b, want.b, 1e-6f) << what;
}

TEST_F(HudTest, NumberLabelsSitAtTheirCornersInTheirColours) {
    StartWith({});
    // Half the view's width and height in world units: 20 high and 20 * 16 / 9 = 35.56 wide at
    // 1280 x 720. The expected places are insets from these edges, so the lives label belongs at x
    // = -35.56 + 11 = -24.56 and y = 19.75.
    const float hw = 20.0f * 1280 / 720, hh = 20;
    struct Case {
        SceneNode* node;
        Vec2 expected;
    } cases[] = {
        {rider->hud.GUI_lives3DText, {-hw + 11, hh - 0.25f}},
        {rider->hud.GUI_tricks3DText, {-hw + 15, hh - 0.25f}},
        {rider->hud.GUI_score3DText, {hw - 5, hh - 0.25f}},
        {rider->hud.GUI_tokens3DText, {hw - 5, hh - 3.3f}},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.node, nullptr);
        // Measured from the camera, as the HUD travels with it and a world position would depend
        // on where the ride starts.
        Vec3 d = FromCamera(c.node);
        EXPECT_NEAR(d.x, c.expected.x, 1e-3f) << c.node->name;
        EXPECT_NEAR(d.y, c.expected.y, 1e-3f) << c.node->name;
        EXPECT_TRUE(Visible(c.node)) << c.node->name;
    }
    // Lives, score and tokens share one colour, while the trick list has a grey of its own.
    const Color landed{0.1f, 0.1f, 0.2f, 1};
    ExpectColor(rider->hud.livesTextMesh, landed, "lives");
    ExpectColor(rider->hud.scoreTextMesh, landed, "score");
    ExpectColor(rider->hud.tokensTextMesh, landed, "tokens");
    ExpectColor(rider->hud.tricksTextMesh, {0.3f, 0.3f, 0.3f, 1}, "tricks");
    // The texts at the start of a run: no token of five, five lives and no trick yet.
    EXPECT_EQ(rider->hud.tokensTextMesh->text, "0/5");
    EXPECT_EQ(rider->hud.livesTextMesh->text, "5");
    EXPECT_EQ(rider->hud.tricksTextMesh->text, "");
    // The popup's shadows are dark.
    ExpectColor(rider->popupTitleShadowMesh, {0.1f, 0.1f, 0.1f, 1}, "title shadow");
    ExpectColor(rider->popupTextScoreShadowMesh, {0.1f, 0.1f, 0.1f, 1}, "score shadow");
    ExpectColor(rider->popupTextHighScoreShadowMesh, {0.1f, 0.1f, 0.1f, 1}, "best shadow");
}

TEST_F(HudTest, LocationFourNumbersAreLight) {
    // Only the location differs from the default start, so the lighter numbers and the lighter
    // grey of the trick list come from it.
    StartWith({.location = 4});
    const Color light{0.8f, 0.9f, 0.9f, 1};
    ExpectColor(rider->hud.livesTextMesh, light, "lives");
    ExpectColor(rider->hud.scoreTextMesh, light, "score");
    ExpectColor(rider->hud.tokensTextMesh, light, "tokens");
    ExpectColor(rider->hud.tricksTextMesh, {0.6f, 0.6f, 0.6f, 1}, "tricks");
}

// The hourglass and the clock take over here. The clock uses the score label, which is why that
// label stays visible while lives, tokens and stars go.
TEST_F(HudTest, ARaceShowsTheHourglassInsteadOfLivesTokensAndStar) {
    StartWith({.level = 12, .race = true});
    for (SceneNode* part : {rider->hud.GUI_lives3DText, rider->hud.GUI_tokens3DText, rider->hud.GUI_skullTransform,
                            rider->hud.GUI_tokenTransform})
        EXPECT_FALSE(Visible(part)) << part->name;
    for (SceneNode* star : rider->hud.ScoreStars()) EXPECT_FALSE(Visible(star)) << star->name;
    EXPECT_TRUE(Visible(rider->hud.GUI_hourglassTransform));
    EXPECT_TRUE(Visible(rider->hud.GUI_score3DText));  // the clock
    // They stay away for the whole run.
    RunUntilRolling();
    // Two more seconds or so of riding give the score updates a chance to bring a star back, which
    // the checks at the start could not catch.
    Frames(120);
    for (SceneNode* star : rider->hud.ScoreStars()) EXPECT_FALSE(Visible(star)) << star->name;
    EXPECT_FALSE(Visible(rider->hud.GUI_lives3DText));
}

TEST_F(HudTest, ControlGraphicsFollowTheModeAndTheSetting) {
    struct Case {
        bool autoMode, showControls;
        bool ring, knob, pushUp, trickUp;
    } cases[] = {
        {true, true, false, false, true, true},
        {true, false, false, false, false, false},
        {false, true, true, true, true, false},
        {false, false, false, false, false, false},
    };
    // Each row starts a run of its own. With controls shown, auto mode has the push and trick
    // buttons, and manual mode has the ring, the knob and the push button but no trick button;
    // with controls hidden, none of the four is visible.
    for (const Case& c : cases) {
        StartWith({.autoMode = c.autoMode, .showControls = c.showControls});
        const std::string what = std::string(c.autoMode ? "auto" : "manual") + (c.showControls ? " shown" : " hidden");
        EXPECT_EQ(Visible(rider->controls.GUI_joystickRingTransform), c.ring) << what;
        EXPECT_EQ(Visible(rider->controls.GUI_joystickKnobTransform), c.knob) << what;
        EXPECT_EQ(Visible(rider->controls.GUI_buttonPushUpTransform), c.pushUp) << what;
        EXPECT_EQ(Visible(rider->controls.GUI_buttonTrickUpTransform), c.trickUp) << what;
        // No input is given in these runs, so the Down graphics stay hidden in each row.
        EXPECT_FALSE(Visible(rider->controls.GUI_buttonPushDownTransform)) << what;
        EXPECT_FALSE(Visible(rider->controls.GUI_buttonTrickDownTransform)) << what;
        EXPECT_FALSE(Visible(rider->loadingIcon)) << what;
    }
}

TEST_F(HudTest, TheReadyCaptionNamesTheLevelForOneSecond) {
    StartWith({.location = 2, .level = 7});
    EXPECT_EQ(rider->hud.levelInfoText->text, "MIAMI SLICE");
    EXPECT_EQ(rider->hud.levelInfoShadowText->text, "MIAMI SLICE");
    EXPECT_EQ(rider->hud.levelInfoSmallerText->text, "LEVEL: 2-7");
    EXPECT_EQ(rider->hud.levelInfoSmallerShadowText->text, "LEVEL: 2-7");
    EXPECT_TRUE(Visible(rider->hud.GUI_levelInfo));
    EXPECT_TRUE(Visible(rider->hud.GUI_levelInfoSmallerShadow));
    // The state has to reach PLAYING within these 62 frames, and the caption has to go together
    // with its shadow.
    Frames(62);
    EXPECT_EQ(rider->currentGameState, SC::GAME_STATE_PLAYING);
    EXPECT_FALSE(Visible(rider->hud.GUI_levelInfo));
    EXPECT_FALSE(Visible(rider->hud.GUI_levelInfoSmallerShadow));
    // The text is added to the caption that is there, not put in its place: "LEVEL: 2-7" and "!"
    // give "LEVEL: 2-7!". This works even while the caption is hidden.
    rider->SetGuiLevelInfoSubText("!", true);
    EXPECT_EQ(rider->hud.levelInfoSmallerText->text, "LEVEL: 2-7!");
    // A race caption leaves out the location and names just the number.
    StartWith({.level = 9, .race = true});
    EXPECT_EQ(rider->hud.levelInfoSmallerText->text, "RACE: 9");
}

// The ready and finish captions leave the rider in view: the big one above
// the helmet, the smaller one's lines (three flags at a finish) below the
// wheels, at a wide and a narrow window.
TEST_F(HudTest, TheCaptionsKeepClearOfTheRider) {
    // A 16:9 window, a much wider one and a 16:9 one of half the size, so both the shape and the
    // pixel count vary.
    for (ScreenSize screen : {ScreenSize{1280, 720}, ScreenSize{2000, 720}, ScreenSize{640, 360}}) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        StartWith({});
        engine->SetScreenSize(screen);
        // The HUD takes its new scale and place in a frame, so one has to run before anything is
        // measured.
        Frames(1);
        // The leading line break puts the two flags below the level's own line, which makes a
        // block of three lines, the tallest case to keep off the rider.
        rider->SetGuiLevelInfoSubText("\nHIGH SCORE ACHIEVEMENT!\nALL TOKENS ACHIEVEMENT!", true);
        const float scale = rider->inGameGuiParent->localScale.y;
        const float head = rider->theSkater->Find("HeadPoint")->Position().y;
        const float wheels = rider->theSkater->Find("MidPoint")->Position().y;
        // The big caption is measured as one line centred on its position, so half its character
        // size, scaled to world units, lies below it and half above.
        const float bigBottom =
            rider->hud.GUI_levelInfo->Position().y - rider->hud.levelInfoText->characterSize * scale / 2;
        EXPECT_GT(bigBottom, head + 0.5f);
        // An upper-anchored block: its top is its position.
        EXPECT_EQ(rider->hud.levelInfoSmallerText->anchor, TextAnchor::UpperCenter);
        // As the block hangs down from its position, a top one unit below the wheels keeps all its
        // lines below them.
        EXPECT_LT(rider->hud.GUI_levelInfoSmaller->Position().y, wheels - 1);
        // The world height of the screen's top edge; the caption has to end more than three units
        // under it.
        const float top = MainCamera().ViewportToWorldPoint({0.5f, 1, 0}).y;
        EXPECT_LT(rider->hud.GUI_levelInfo->Position().y + rider->hud.levelInfoText->characterSize * scale / 2, top - 3)
            << "under the HUD's top row";
    }
}

TEST_F(HudTest, TheHudLeavesForAPopupAndReturnsWithTheNextRunStep) {
    StartWith({});
    RunUntilRolling();
    rider->ShowEndgameMenu(SC::MENU_PAUSE);
    // The HUD leaves by having its parent moved far off to the side, so the position is what
    // tells, not whether its parts are shown.
    EXPECT_FLOAT_EQ(rider->inGameGuiParent->Position().x, -99999);
    Frames(10);  // the run stands still
    EXPECT_FLOAT_EQ(rider->inGameGuiParent->Position().x, -99999);
    rider->HideEndgameMenu();
    // The next step of the run places the HUD on the camera again; until one has run, closing the
    // popup alone is not relied on here.
    Frames(1);
    const Vec3 cam = rider->mainCamera->Position(), hud = rider->inGameGuiParent->Position();
    EXPECT_FLOAT_EQ(hud.x, cam.x);
    EXPECT_FLOAT_EQ(hud.y, cam.y);
}

}  // namespace
}  // namespace tl::test

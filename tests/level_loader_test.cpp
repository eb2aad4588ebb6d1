// The level loader: the text rules, the eight segments, the special cells
// per location and the rejection of broken level texts.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "level/level_setup.h"
#include "level/level_text.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "level/obstacle_records.h"
#include "scenes/ingame_templates.h"
#include "settings/game_session.h"
#include "test_support.h"

namespace tl {
namespace {

// A grid text of `rows` lines of `cols` zeros with the given cells set.
std::string GridText(int cols, int rows, std::initializer_list<std::array<int, 3>> cells) {
    // LevelMap takes rows first, and m(row, col) follows it, while the cell triples are {column,
    // row, value}; swapping any of them moves cells without an error on small grids.
    LevelMap m(rows, cols);
    for (auto [col, row, value] : cells) m(row, col) = value;
    std::string text;
    for (int r = 0; r < rows; ++r) {
        // The comma goes before each field but the first, because a trailing comma would read as
        // an empty field and the parser would refuse the line.
        for (int c = 0; c < cols; ++c) text += (c ? "," : "") + std::to_string(m(r, c));
        text += "\n";
    }
    return text;
}

// Drives a LevelSetup in a bare engine scene. SetUp builds the templates and wires them in, Load
// runs one level text through Initialise and LoadMap, and the two counting helpers read back what
// was drawn from the scene's root nodes.
class Loader : public ::testing::Test {
protected:
    void SetUp() override {
        templates = BuildIngameTemplates(scene);
        ls = &scene.CreateNode("LevelSetup")->AddBehaviour<LevelSetup>();
        WireLevelSetupTemplates(*ls, templates);
        ls->tileMaterial = std::make_shared<Material>();
    }

    // Goes through the custom level path, so no file is needed, but the location still counts
    // because cells mean different things in each. The globals must be set before
    // CurrentRunRequest is built from them, and Initialise must come before LoadMap. Returns what
    // LoadMap returned.
    bool Load(const std::string& text, int location = 1) {
        Globals(engine).levelSelectCurrentLocationNumber = location;
        Globals(engine).levelSelectCurrentLevelNumber = 1;
        ls->useCustomLevel = true;
        ls->currentCustomLevel = text;
        ls->Initialise();
        return ls->LoadMap(Globals(engine).CurrentRunRequest());
    }
    // The level mesh nodes: unnamed root nodes with a renderer.
    std::vector<SceneNode*> MeshNodes() const {
        std::vector<SceneNode*> nodes;
        // Destroy only marks a node until FlushDestroyed runs, so nodes already marked are skipped
        // here.
        for (const auto& root : scene.Roots())
            if (root->name.empty() && root->renderer && !root->IsDestroyed()) nodes.push_back(root.get());
        return nodes;
    }
    // A drawn cell adds four vertices of its own, so vertices divided by four gives the number of
    // cells drawn, summed over all segments.
    size_t QuadCount() const {
        size_t quads = 0;
        for (SceneNode* n : MeshNodes()) quads += n->renderer->mesh->vertices.size() / 4;
        return quads;
    }

    // The order of these members matters: scene is bound from engine, so engine must be declared
    // first. ls is a plain pointer to a behaviour that lives on a scene node and must not be
    // deleted here.
    Engine engine;
    Scene& scene = engine.CurrentScene();
    IngameTemplates templates;
    LevelSetup* ls = nullptr;
};

TEST(LevelText, LineEndingsBlankLinesAndShortLines) {
    auto lf = ParseLevelText("1,2,3\n4,5,6\n", "t");
    auto crlf = ParseLevelText("1,2,3\r\n4,5,6\r\n", "t");
    ASSERT_TRUE(lf.grid && crlf.grid);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_EQ((*lf.grid)(r, c), (*crlf.grid)(r, c));
    // The last field of a line is where a carriage return left in place would spoil the number.
    EXPECT_EQ((*crlf.grid)(1, 2), 6);

    auto blank = ParseLevelText("1,2\n3,4\n \t\r\n5,6\n7,8", "t");
    ASSERT_TRUE(blank.grid);
    // A line of only blanks ends the grid: 5,6 and 7,8 come after it and are dropped without an
    // error, leaving two rows.
    EXPECT_EQ(blank.grid->Rows(), 2);

    // Blanks around a number and a leading plus or minus are accepted. The first line sets the
    // width of three, and the missing fields of the second line read as 0.
    auto shortLine = ParseLevelText(" 1 , -900 ,+3 \n7\n", "t");
    ASSERT_TRUE(shortLine.grid);
    EXPECT_EQ(shortLine.grid->Columns(), 3);
    EXPECT_EQ((*shortLine.grid)(0, 1), -900);
    EXPECT_EQ((*shortLine.grid)(0, 2), 3);
    EXPECT_EQ((*shortLine.grid)(1, 0), 7);
    EXPECT_EQ((*shortLine.grid)(1, 2), 0);
}

TEST(LevelText, MalformedTextsNameResourceLineAndField) {
    // The message is searched for as a fragment, so a case may give only its end or its start. The
    // trailing comma in "1,2," makes a third, empty field, 99999999999 does not fit a 32-bit int,
    // and a blank first line ends the grid before it has a row.
    struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"1,2,3\n4,x,6\n", "Levels/L: line 2, field 2: \"x\" is not an integer"},
        {"1,2\n3,4,5\n", "Levels/L: line 2 has 3 fields, more than the 2 of line 1"},
        {"1,2,\n", "Levels/L: line 1, field 3: \"\" is not an integer"},
        {"1,2.5\n", "line 1, field 2: \"2.5\" is not an integer"},
        {"1,99999999999\n", "line 1, field 2"},
        {"\n1,2\n", "Levels/L: no level grid"},
        {"", "Levels/L: no level grid"},
    };
    for (auto c : cases) {
        auto result = ParseLevelText(c.text, "Levels/L");
        EXPECT_FALSE(result.grid) << c.text;
        EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
    }
}

TEST_F(Loader, BrokenTextLoadsNothingAndLogsOneLine) {
    // The custom level's name takes the place of the resource path in the error, which the search
    // below depends on.
    ls->customLevelName = "my_level.txt";
    LogCapture log;
    EXPECT_FALSE(Load("1,1,1\n1,oops,1\n"));
    // A refused text must leave no half-filled state: no grid, no width and no mesh nodes, even
    // though its first line was good.
    EXPECT_TRUE(ls->levelMap.Empty());
    EXPECT_EQ(ls->tilesWide, 0);
    EXPECT_TRUE(MeshNodes().empty());
    int errorLines = 0;
    for (const std::string& line : log.Lines())
        if (line.find("my_level.txt: line 2, field 2") != std::string::npos) ++errorLines;
    EXPECT_EQ(errorLines, 1);
    EXPECT_NE(ls->lastLoad.error.find("not an integer"), std::string::npos);
}

TEST_F(Loader, ReadsTheLevelResourceOfTheCurrentLocationAndLevel) {
    auto dir = test::FreshTempDir("level_resource");
    std::filesystem::create_directories(dir / "Levels/Location2");
    std::ofstream(dir / "Levels/Location2/Level14.txt") << "1,1,1,1\n1,1,1,1\n";
    engine.resources.SetRoots({dir});
    Globals(engine).levelSelectCurrentLocationNumber = 2;
    Globals(engine).levelSelectCurrentLevelNumber = 14;
    LogCapture log;
    ls->Initialise();
    ASSERT_TRUE(ls->LoadMap(Globals(engine).CurrentRunRequest()));
    EXPECT_EQ(ls->lastLoad.resource, "Levels/Location2/Level14");
    EXPECT_EQ(ls->locationNumber, "2");
    EXPECT_TRUE(log.Contains("Location number being loaded here is:2"));
    EXPECT_TRUE(log.Contains("GETTING LEVEL at LOCATION:2 LEVEL:14"));
    EXPECT_EQ(QuadCount(), 8u);  // a 4 x 2 grid: eight one-cell segments

    Globals(engine).levelSelectCurrentLevelNumber = 3;  // missing
    ls->Initialise();
    EXPECT_FALSE(ls->LoadMap(Globals(engine).CurrentRunRequest()));
    // The capture still holds the first load's lines, but those name Level14, so only the failed
    // load can have logged this path.
    EXPECT_TRUE(log.Contains("Levels/Location2/Level3"));
}

// The loader reads the request it is given and nothing else: level 0 is
// level 1 of the requested location, and the selection is the caller's.
TEST_F(Loader, LoadsTheRequestAndLeavesTheSelectionToTheCaller) {
    auto dir = test::FreshTempDir("level_request");
    std::filesystem::create_directories(dir / "Levels/Location2");
    std::filesystem::create_directories(dir / "RaceLevels");
    std::ofstream(dir / "Levels/Location2/Level1.txt") << "1,1,1,1\n1,1,1,1\n";
    std::ofstream(dir / "RaceLevels/Level7.txt") << "1,1,1,1\n1,1,1,1\n";
    engine.resources.SetRoots({dir});
    GlobalSettings& gs = Globals(engine);
    // Location 3 and level 9 match neither request and have no file in the temporary folder, so a
    // loader that read the selection would fail to load, and one that wrote to it would change
    // these values.
    gs.levelSelectCurrentLocationNumber = 3;
    gs.levelSelectCurrentLevelNumber = 9;
    ls->Initialise();
    ASSERT_TRUE(ls->LoadMap(RunRequest{2, 0, false, true}));
    EXPECT_EQ(ls->lastLoad.resource, "Levels/Location2/Level1");
    EXPECT_EQ(ls->locationNumber, "2");
    EXPECT_EQ(gs.levelSelectCurrentLocationNumber, 3);
    EXPECT_EQ(gs.levelSelectCurrentLevelNumber, 9);
    ls->Initialise();
    // The third field marks a race: the text then comes from RaceLevels, and the location 2 plays
    // no part in the path.
    ASSERT_TRUE(ls->LoadMap(RunRequest{2, 7, true, false}));
    EXPECT_EQ(ls->lastLoad.resource, "RaceLevels/Level7");

    // The controller takes a level-0 request back into the selection, as
    // the level-select game always has; a race's selection stays.
    gs.TakeRunRequest(RunRequest{2, 0, false, true});
    // Level 0 sends both numbers to 1, so the location 2 named in the request is not what ends up
    // selected.
    EXPECT_EQ(gs.levelSelectCurrentLocationNumber, 1);
    EXPECT_EQ(gs.levelSelectCurrentLevelNumber, 1);
    // Set back to 9 because the call above left 1, which would hide a race request that wrongly
    // reset the level.
    gs.levelSelectCurrentLevelNumber = 9;
    gs.TakeRunRequest(RunRequest{2, 0, true, false});
    EXPECT_EQ(gs.levelSelectCurrentLevelNumber, 9);
}

TEST_F(Loader, SegmentEdgesLeaveTheRemainderUnscanned) {
    // 22 x 9: strips of five columns, bands of four rows; columns 20-21 and
    // row 8 stay in the grid but are neither drawn nor scanned.
    std::string text = GridText(22, 9, {{0, 0, 1}, {19, 7, 1}, {5, 7, 99}, {6, 8, 99}, {20, 0, 99}, {21, 3, 1},
                                        {10, 8, 1}});
    ASSERT_TRUE(Load(text));
    EXPECT_EQ(ls->tilesWide, 22);
    EXPECT_EQ(ls->tilesHigh, 9);
    // The unscanned row is still stored, so code that reads the grid directly finds the tile
    // there.
    EXPECT_EQ(ls->levelMap(8, 10), 1);
    EXPECT_EQ(ls->tokenHash.size(), 1u);
    // The key is column, underscore, row. The tokens at (6,8) and (20,0) lie in the remainder and
    // get no entry.
    EXPECT_EQ(ls->tokenHash.count("5_7"), 1u);
    // Of the four ground cells only (0,0) and (19,7) are drawn; (21,3) and (10,8) fall outside the
    // strips and bands.
    EXPECT_EQ(QuadCount(), 2u);
    // Cells (0,0) and (19,7) are in two different segments; (5,7) a third.
    EXPECT_EQ(MeshNodes().size(), 3u);
}

TEST_F(Loader, SceneSetUpPreparesTheLoad) {
    // A null entry is enough, since the test only asks whether the list was emptied.
    ls->boulderList.push_back(nullptr);  // left over from a previous level
    // Initialise is not called here: stepping the scene has to run the set-up by itself.
    scene.StepBehaviours();
    EXPECT_TRUE(ls->boulderList.empty());
    ASSERT_NE(ls->obj, nullptr);
    EXPECT_EQ(ls->obj->name, "MapMesh");
    // Only a lower bound is checked, as reserve may give more than was asked for.
    EXPECT_GE(ls->verts.capacity(), 10000u);
    EXPECT_GE(ls->tris.capacity(), 20000u);
}

TEST_F(Loader, EmptySegmentsBuildNoMeshButDrawlessOnesDo) {
    // Eight columns make strips of two and two rows make bands of one. Cells (0,0) and (1,0) share
    // the first segment and give 8 vertices, and the token at (3,1) is alone in the second strip
    // of the lower band.
    ASSERT_TRUE(Load(GridText(8, 2, {{0, 0, 1}, {1, 0, 1}, {3, 1, 99}})));
    auto nodes = MeshNodes();
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(nodes[0]->renderer->mesh->vertices.size(), 8u);
    EXPECT_TRUE(nodes[1]->renderer->mesh->vertices.empty());  // the token's segment
    EXPECT_EQ(ls->lastLoad.meshNodes, 2);
    ASSERT_NE(ls->obj, nullptr);
    EXPECT_NE(scene.Find("MapMesh"), nullptr);
}

TEST_F(Loader, TokensStarsArrowsAndMarkers) {
    ASSERT_TRUE(Load(GridText(8, 6, {{3, 4, 99}, {2, 1, 100}, {1, 0, 101}, {6, 5, 97}, {2, 5, 94}, {5, 2, 96}})));
    // Tokens and stars share tokenHash, so the 99 and the 100 make two entries; the arrow is not
    // kept there.
    ASSERT_EQ(ls->tokenHash.size(), 2u);
    SceneNode* token = ls->tokenHash.at("3_4");
    EXPECT_EQ(token->name, "tokenLIFE");
    EXPECT_TRUE(token->ActiveInHierarchy());
    test::ExpectNear(token->Position(), {30, -45, 0});  // the cell's bottom centre
    EXPECT_EQ(ls->tokenHash.at("2_1")->name, "starMaster");
    SceneNode* arrow = scene.Find("arrowMaster");
    ASSERT_NE(arrow, nullptr);
    bool arrowCopy = false;
    // Each root with this name has to stand at the arrow's place. The flag is needed because a
    // loop that met no such root would otherwise pass.
    for (const auto& root : scene.Roots())
        if (root->name == "arrowMaster") {
            arrowCopy = true;
            // A cell is 10 wide and centred on column times 10, so column 1 has its left edge at 5
            // and row 0 its bottom edge at -5; the arrow lands at about (10.71, -5).
            test::ExpectNear(root->Position(), {5 + 10 / 1.75f, 5 - 10, 0.01f});
        }
    EXPECT_TRUE(arrowCopy);
    // Checkpoints in scan order: band by band, strip by strip.
    ASSERT_EQ(ls->checkPoints.size(), 2u);
    // Both 94 and 97 count as checkpoints. They lie in the lower band, columns 2 and 6, and come
    // out in strip order although the cell list names column 6 first.
    EXPECT_EQ(ls->checkPoints[0].x, 2);
    EXPECT_EQ(ls->checkPoints[1].x, 6);
    ASSERT_EQ(ls->finishPoints.size(), 1u);
    EXPECT_EQ(ls->finishPoints[0].y, 2);
    EXPECT_EQ(QuadCount(), 3u);  // the markers draw; tokens, stars and arrows do not
    EXPECT_TRUE(ls->boulderList.empty());
}

TEST_F(Loader, CarsTakeRedBlueBlackInTurnWithWheels) {
    // One car in each two-column strip, all in the upper band, so the order of boulderList is the
    // order of the columns.
    ASSERT_TRUE(Load(GridText(8, 2, {{0, 0, 104}, {2, 0, 104}, {4, 0, 104}, {6, 0, 104}}), 2));
    ASSERT_EQ(ls->boulderList.size(), 4u);
    // Three colours for four cars: the fourth shows that the turn wraps back to red.
    std::shared_ptr<Material> expected[] = {templates.carRed, templates.carBlue, templates.carBlack, templates.carRed};
    for (size_t i = 0; i < 4; ++i) {
        SceneNode* car = ls->boulderList[i];
        EXPECT_EQ(car->tag, "car");
        EXPECT_EQ(car->renderer->sharedMaterial, expected[i]) << i;
        Car* record = car->GetBehaviour<Car>();
        ASSERT_NE(record, nullptr);
        ASSERT_NE(record->lhsWheel, nullptr);
        // The two wheels must be separate nodes, not one node used twice.
        EXPECT_NE(record->lhsWheel, record->rhsWheel);
        EXPECT_EQ(record->lhsWheel->name, "wheelMaster");
    }
    // Start positions share their index with boulderList: entry 1 is the car in column 2, so x is
    // 20 and y is -5 + 7.30, about 2.30.
    test::ExpectNear(ls->boulderStartPositions[1], {20, -5 + 10 / 1.37f, -0.6f});
    EXPECT_EQ(ls->carCount, 4);
}

// The same cell becomes a boulder, a car or a skull boulder by location. The rise lifts it from
// the cell's bottom edge at -5: 10 / 1.6 gives y 1.25 and 10 / 1.37 gives about 2.30.
TEST_F(Loader, A104CellPerLocation) {
    struct {
        int location;
        const char* name;
        const char* tag;
        float rise;
    } cases[] = {{1, "boulderMaster", "boulder", 10 / 1.6f},
                 {2, "carMaster", "car", 10 / 1.37f},
                 {3, "carMaster", "car", 10 / 1.37f},
                 {4, "skullBoulderMaster", "boulder", 10 / 1.6f}};
    for (auto c : cases) {
        SCOPED_TRACE(c.location);
        ASSERT_TRUE(Load(GridText(4, 2, {{1, 0, 104}}), c.location));
        ASSERT_EQ(ls->boulderList.size(), 1u);
        SceneNode* o = ls->boulderList[0];
        EXPECT_EQ(o->name, c.name);
        EXPECT_EQ(o->tag, c.tag);
        test::ExpectNear(o->Position(), {10, -5 + c.rise, -0.6f});
        // The cell draws tile 48 (atlas column 4, row 4).
        ASSERT_EQ(ls->obj->renderer->mesh->uv.size(), 4u);
        EXPECT_NEAR(ls->obj->renderer->mesh->uv[0].x, 4.003f / 11.130435f, 1e-6f);
        if (c.location == 3) {
            EXPECT_EQ(o->renderer->sharedMaterial, templates.carBlack);
            EXPECT_NE(o->GetBehaviour<Car>()->lhsWheel, nullptr);  // wheels that work
        }
        // MeshNodes returns its own vector, so destroying nodes does not disturb the walk.
        // Clearing them between locations leaves ls->obj dangling, which is why it is reset before
        // the next Load.
        for (SceneNode* n : MeshNodes()) scene.Destroy(n);
        scene.FlushDestroyed();
        ls->obj = nullptr;  // freed with the mesh nodes
    }
}

TEST_F(Loader, A117CellPerLocation) {
    for (int location = 1; location <= 4; ++location) {
        SCOPED_TRACE(location);
        ASSERT_TRUE(Load(GridText(4, 2, {{2, 1, 117}}), location));
        // Locations 2 and 3 turn the cell into a bird and draw nothing; 1 and 4 draw it as a tile
        // and make no object.
        bool bird = location == 2 || location == 3;
        EXPECT_EQ(ls->boulderList.size(), bird ? 1u : 0u);
        if (bird) {
            EXPECT_EQ(ls->boulderList[0]->tag, "bird");
            EXPECT_NE(ls->boulderList[0]->GetBehaviour<Bird>(), nullptr);
        }
        // Reads the mesh this pass built rather than QuadCount, so meshes from earlier locations
        // cannot enter the count. A bird's segment still has a mesh, only without vertices.
        EXPECT_EQ(ls->obj->renderer->mesh->vertices.size(), bird ? 0u : 4u);
    }
}

TEST_F(Loader, ObstacleAndFireCellsPerLocation) {
    // Slow obstacles, pitchforks, ghouls and fire in one row of location 4.
    ASSERT_TRUE(Load(GridText(8, 2, {{0, 0, 102}, {1, 0, 111}, {2, 0, 115}, {3, 0, 110}, {4, 0, 113}}), 4));
    ASSERT_EQ(ls->boulderList.size(), 1u);
    EXPECT_TRUE(ls->boulderList[0]->GetBehaviour<Boulder>()->isSlow);
    ASSERT_EQ(ls->pitchForkList.size(), 1u);
    // Pitchforks stand at the centre of the cell, without the drop of 5 to its bottom edge that
    // tokens get.
    test::ExpectNear(ls->pitchForkList[0]->Position(), {10, 0, 0});
    ASSERT_EQ(ls->ghoulList.size(), 1u);
    EXPECT_NE(ls->ghoulList[0]->GetBehaviour<GhoulScript>(), nullptr);
    // 102 draws 1, 111 draws itself, 115 nothing, 110 itself, 113 is plain here.
    EXPECT_EQ(QuadCount(), 4u);

    ASSERT_TRUE(Load(GridText(4, 2, {{0, 0, 102}, {1, 0, 103}, {2, 0, 68}}), 3));
    // Two, not three: the slow boulder of the location 4 load is gone from the list, and cell 68
    // adds nothing to it.
    ASSERT_EQ(ls->boulderList.size(), 2u);
    EXPECT_TRUE(ls->boulderList[0]->GetBehaviour<Buggy>()->isSlow);
    EXPECT_FALSE(ls->boulderList[1]->GetBehaviour<Buggy>()->isSlow);
    // The buggy rises by 10 / 2.3, about 4.35, so its start is near y -0.65.
    test::ExpectNear(ls->boulderStartPositions[1], {10, -5 + 10 / 2.3f, -0.6f});
}

TEST_F(Loader, WithoutMovingObjectsOnlyPickupsAreMade) {
    // Has to be set before Load, which is when the objects are made.
    ls->addMovingObjects = false;
    ASSERT_TRUE(Load(GridText(4, 2, {{0, 0, 103}, {1, 0, 99}, {2, 0, 110}}), 1));
    EXPECT_TRUE(ls->boulderList.empty());
    EXPECT_EQ(ls->tokenHash.size(), 1u);
    EXPECT_EQ(QuadCount(), 2u);  // 103 still draws its tile 1, 110 itself
}

TEST_F(Loader, OutOfRangeValuesGetNoTileAndOneWarning) {
    LogCapture log;
    // Values outside the range do not fail the load, unlike text that is not an integer. 121 is
    // the first value past the upper limit, and only the 5 is drawn.
    ASSERT_TRUE(Load(GridText(4, 2, {{0, 0, 121}, {1, 0, -1500}, {2, 0, 5}, {3, 1, 300}})));
    EXPECT_EQ(QuadCount(), 1u);
    EXPECT_EQ(ls->lastLoad.outOfRangeCells, 3);
    // Three bad cells give a single warning that names the first one scanned, while
    // outOfRangeCells holds the full count.
    int warnings = 0;
    for (const std::string& line : log.Lines())
        if (line.find("outside -999..120") != std::string::npos) {
            ++warnings;
            EXPECT_NE(line.find("column 0, row 0"), std::string::npos) << line;
        }
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace tl

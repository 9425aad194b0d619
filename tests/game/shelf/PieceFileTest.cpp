/*
 * Takes a piece through PieceFile::Encode and back through Decode, then feeds Decode texts that
 * are damaged one property at a time. The valid text is the base for most of the bad ones, so a
 * refusal can be put down to the single edit made. Each refusal must also give the expected
 * reason, which shows that the intended check caught it and not some other one.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/shelf/PieceFile.h"
#include "tests/game/shelf/ShelfFixtures.h"

namespace Kilnvale {
namespace {

using Json = nlohmann::json;

// SamplePiece sets neither id nor star, and no Shelf is involved here to assign them, so both are
// filled in before encoding.
Piece Saved() {
    Piece p = shelf_testing::SamplePiece();
    p.id = "20231114-221320";
    p.starred = true;
    return p;
}

TEST(PieceFileTest, RoundTripKeepsEveryFieldAndTheBodyBitForBit) {
    const Piece p = Saved();
    Piece back;
    std::string error;
    ASSERT_TRUE(PieceFile::Decode(PieceFile::Encode(p), back, error)) << error;
    EXPECT_EQ(back.id, p.id);
    EXPECT_EQ(back.created, p.created);
    EXPECT_TRUE(back.starred);
    EXPECT_EQ(back.name, "传世紫砂壶");
    EXPECT_EQ(back.nameIn, p.nameIn);
    EXPECT_EQ(std::tie(back.level, back.lid, back.handle, back.spout, back.firing),
              std::tie(p.level, p.lid, p.handle, p.spout, p.firing));
    EXPECT_EQ(back.seal, "seal_1");
    EXPECT_EQ(back.result, TeapotResult::JiPin);
    EXPECT_EQ(back.evaluate, TeapotEvaluate::XueZuan);
    EXPECT_EQ(back.wheelPercent, 88);
    // Compared exactly: neither 1.2f nor 6.6f is a finite binary fraction, so the text has to
    // carry enough digits to give the same float again.
    EXPECT_EQ(back.cost, 1.2f);
    EXPECT_EQ(back.price, 6.6f);
    EXPECT_EQ(back.body.vertices, p.body.vertices);
    EXPECT_EQ(back.body.normals, p.body.normals);
    EXPECT_EQ(back.body.uvs, p.body.uvs);
    EXPECT_EQ(back.body.triangles, p.body.triangles);
    // Stops the test on a mismatch, because the loop indexes both lists by the size of the
    // original.
    ASSERT_EQ(back.shapes.size(), p.shapes.size());
    for (std::size_t i = 0; i < p.shapes.size(); ++i) {
        EXPECT_EQ(back.shapes[i].path, p.shapes[i].path);
        EXPECT_EQ(back.shapes[i].mesh, p.shapes[i].mesh);
        EXPECT_EQ(back.shapes[i].material, p.shapes[i].material);
        EXPECT_EQ(back.shapes[i].local, p.shapes[i].local);
    }
}

TEST(PieceFileTest, RefusesWhatItCannotReadAndSaysWhy) {
    const std::string good = PieceFile::Encode(Saved());
    // Parses the valid text afresh on every call, so one case's edit never carries over into the
    // next.
    auto edited = [&](const std::function<void(Json&)>& edit) {
        Json j = Json::parse(good);
        edit(j);
        return j.dump();
    };
    // `what` only labels failures; `reason` is a fragment the error text must contain. The two
    // vertex counts show why it matters: 4000000000 is stopped by the range check, while 1000
    // passes it and fails only when the data is unpacked.
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"garbage", "\x89PNG\r\n not a piece", "not JSON"},
        {"cut short", good.substr(0, good.size() / 2), "not JSON"},
        {"empty", "", "not JSON"},
        {"foreign JSON", R"({"rows": []})", "not a piece file"},
        {"a list", "[1, 2, 3]", "not a piece file"},
        {"future version", edited([](Json& j) { j["version"] = 7; }), "newer game (version 7"},
        {"no version", edited([](Json& j) { j.erase("version"); }), "'version' is missing"},
        {"path in the id", edited([](Json& j) { j["id"] = "../../home/x"; }), "is not letters, digits"},
        {"name of the wrong type", edited([](Json& j) { j["name"] = 12; }), "'name' has the wrong type"},
        {"a name for readers that is no text", edited([](Json& j) { j["nameIn"]["English"] = 3; }),
         "'English' has the wrong type"},
        {"names for readers that are a list", edited([](Json& j) { j["nameIn"] = Json::array({"x"}); }),
         "'nameIn' has the wrong type"},
        {"unknown grade", edited([](Json& j) { j["result"] = "Priceless"; }), "'result' is not a grade"},
        {"huge vertex count", edited([](Json& j) { j["body"]["vertexCount"] = 4000000000ull; }),
         "'vertexCount' is out of range"},
        {"counts the data does not hold", edited([](Json& j) { j["body"]["vertexCount"] = 1000; }), "does not unpack"},
        {"data that is not base64", edited([](Json& j) { j["body"]["data"] = "@@@@"; }), "not base64"},
        {"a negative part", edited([](Json& j) { j["parts"]["bashou"] = -5; }), "'bashou' is out of range"},
        {"a matrix of nine", edited([](Json& j) {
             // Nine numbers would do for a 3x3 matrix, but `local` is a 4x4 and needs sixteen.
             j["shapes"][0]["matrix"] = Json::array({1, 2, 3, 4, 5, 6, 7, 8, 9});
         }),
         "no usable matrix"},
        {"too many shapes",
         edited([](Json& j) { j["shapes"] = Json(std::vector<Json>(PieceFile::kMaxShapes + 1, j["shapes"][0])); }),
         "more than"},
        {"infinite cost", edited([](Json& j) { j["cost"] = 1e300; }), "'cost' is not a usable number"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a message left by an earlier one cannot satisfy the search
        // below.
        Piece piece;
        std::string error;
        EXPECT_FALSE(PieceFile::Decode(c.text, piece, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(PieceFileTest, AFileWithoutNamesForOtherReadersStillReads) {
    Json j = Json::parse(PieceFile::Encode(Saved()));
    // A missing `nameIn` reads as no names at all, unlike one of the wrong type, which the cases
    // above expect to be refused.
    j.erase("nameIn");
    Piece back;
    std::string error;
    ASSERT_TRUE(PieceFile::Decode(j.dump(), back, error)) << error;
    EXPECT_TRUE(back.nameIn.empty());
    EXPECT_EQ(back.name, "传世紫砂壶");
}

TEST(PieceFileTest, ATriangleOutsideTheBodyIsRefused) {
    Piece p = Saved();
    // Valid indices end at size - 1, so this is the smallest one out of range and catches a check
    // that is off by one. The refusal is expected from Decode, after Encode has written the bad
    // index out.
    p.body.triangles.back() = static_cast<std::int32_t>(p.body.vertices.size());
    Piece back;
    std::string error;
    EXPECT_FALSE(PieceFile::Decode(PieceFile::Encode(p), back, error));
    EXPECT_NE(error.find("outside its"), std::string::npos) << error;
}

}  // namespace
}  // namespace Kilnvale

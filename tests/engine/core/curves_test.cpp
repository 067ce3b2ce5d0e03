/*
 * Reads curves and gradients from their JSON forms and compares them with expected values at
 * chosen times. Read does the parsing for both, and the tables cover short forms such as an empty
 * list or a single value as well as full keys and wrap modes.
 */
#include <gtest/gtest.h>

#include "engine/core/fields/text_node.h"
#include "engine/core/math/gradient.h"
#include "engine/core/math/keyframe_curve.h"

namespace Korvel {
namespace {

// The document dies on return, so the result must not refer to its text.
template <class T>
T Read(const char* json) {
    const TextDocument document("test.json", json);
    return TextNode(document).As<T>();
}

TEST(KeyframeCurve, EvaluatesEachTextForm) {
    // Keys are time, value, incoming and outgoing tangent, in any order of time. With flat
    // tangents, a quarter of the way from 0 to 4 gives 4 * 0.15625 = 0.625. Without tangents the
    // curve is straight. Looping over keys 1 to 3 takes 3.5 back to 1.5, hence 0.5.
    const struct {
        const char* json;
        float time, value;
    } cases[] = {
        {"[]", 1, 0},
        {"3", -5, 3},
        {"[[0, 0], [2, 4], [3, 0]]", 0.5f, 1},
        {"[[0, 0], [2, 4], [3, 0]]", 2.25f, 3},
        {"[[2, 4, 0], [0, 0, 0]]", 0.5f, 0.625f},
        {"[[0, 0, 0, 4], [2, 0, 0, 9]]", 1, 1},
        {"[[1, 5], [2, 7]]", 0, 5},
        {"[[1, 5], [2, 7]]", 9, 7},
        {R"({"keys": [[1, 0], [3, 2]], "postWrap": "Loop"})", 3.5f, 0.5f},
        {R"({"keys": [[1, 0], [3, 2]], "preWrap": "PingPong"})", 0.5f, 0.5f},
    };
    for (const auto& [json, time, value] : cases)
        EXPECT_FLOAT_EQ(Read<KeyframeCurve>(json).Evaluate(time), value) << json;
}

TEST(KeyframeCurve, AnInfiniteTangentMakesAStep) {
    // The infinite outgoing tangent holds the value 1 until the next key is reached.
    const KeyframeCurve curve({{0, 1, 0, Math::Infinity}, {1, 2}});
    EXPECT_EQ(curve.Evaluate(0.99f), 1);
    EXPECT_EQ(curve.Evaluate(1), 2);
}

TEST(Gradient, EvaluatesEachTextForm) {
    // Colours without times are spread evenly, so a quarter lies midway between the first two of
    // three. Before the first key its colour holds, and "Fixed" takes the colour of the key ahead.
    const std::pair<const char*, const char*> atAQuarter[] = {
        {"[]", "#ffffffff"},
        {R"("#10203040")", "#10203040"},
        {R"(["#00000000", "#80000040", "#ffffff"])", "#40000020"},
        {R"([[1, "#ffffff"], [0.5, "#ff0000"]])", "#ff0000ff"},
        {R"({"colorKeys": [[0, "#ff0000"], [1, "#0000ff"]], "alphaKeys": [[0, 0]], "mode": "Fixed"})", "#0000ff00"},
    };
    for (const auto& [json, hex] : atAQuarter) EXPECT_EQ(Read<Gradient>(json).Evaluate(0.25f).ToHex(), hex) << json;
    EXPECT_THROW(Read<Gradient>("[[0]]"), AssetError);
}

}  // namespace
}  // namespace Korvel

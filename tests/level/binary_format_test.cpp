
/*
 * Pins the binary format byte by byte and checks how the reader treats input that doesn't fit.
 * Encode and Decode carry plain bytes, while tests with engine objects use BinaryObjectData, which
 * keeps those objects in a table beside the bytes. The reader is one shared instance, so the tests
 * also check that a failure leaves nothing behind for the next call. The last test replaces the
 * handling of one type through a formatter.
 */
#include "level/serialization/binary_deserializer.h"
#include "level/serialization/binary_serializer.h"
#include "support/test_world.h"

namespace Korvel::Serialization {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Testing::WorldTest;

struct Tagged {
    static void Describe(Fields<Tagged>& fields) { fields.Add("id", &Tagged::id); }
    int id = 5;
};

// Has a pointer, an optional list and a map, so that null, empty and missing can be told apart,
// and can point to itself.
struct Tree {
    static void Describe(Fields<Tree>& fields) {
        fields.Add("next", &Tree::next).Add("names", &Tree::names).Add("weights", &Tree::weights);
    }
    std::shared_ptr<Tree> next;
    std::optional<std::vector<std::string>> names;
    OrderedMap<std::string, float> weights;
};

struct Apple : Object {};
struct Pear : Object {};
enum class Size { Small, Large = 7 };

class BinaryFormat : public WorldTest {
protected:
    template <class T>
    static Bytes Encode(const T& value) {
        // The object table is dropped here, so bytes that refer to an engine object can't be read
        // back through Decode.
        return BinaryObjectData::Of(value).data;
    }
    template <class T>
    static T Decode(Bytes bytes) {
        return BinaryDeserializer::Instance().Deserialize<T>({std::move(bytes)});
    }
};

TEST_F(BinaryFormat, WritesExactBytes) {
    // The field count comes first, then the name with its length, then the value with its own type
    // code. Numbers have their low byte first.
    EXPECT_EQ(Encode(Tagged{7}), (Bytes{0x14, 1, 2, 'i', 'd', 3, 7, 0, 0, 0}));
    EXPECT_EQ(Encode(std::vector<std::optional<std::string>>{"a", std::nullopt}), (Bytes{0x0F, 2, 0x0A, 1, 'a', 0}));
    // Text lengths count UTF-8 bytes, not characters: "é" has length 2.
    EXPECT_EQ(Encode(OrderedMap<std::string, bool>{{"é", true}}), (Bytes{0x16, 1, 0x0A, 2, 0xC3, 0xA9, 1, 1}));
    EXPECT_EQ(Encode(1.0f), (Bytes{5, 0, 0, 0x80, 0x3F}));
    EXPECT_EQ(Encode(1.0), (Bytes{6, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));
    EXPECT_EQ(Encode(std::int16_t{-2}), (Bytes{2, 0xFE, 0xFF}));
    EXPECT_EQ(Encode(std::uint64_t{258}), (Bytes{4, 2, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Encode(Size::Large), (Bytes{3, 7, 0, 0, 0}));
    EXPECT_EQ(Encode(Vector2Int{1, 2}), (Bytes{0x14, 2, 1, 'x', 3, 1, 0, 0, 0, 1, 'y', 3, 2, 0, 0, 0}));

    // Lengths are written in groups of 7 bits, low group first, with the high bit meaning that
    // more follows: 300 = 2 * 128 + 44 gives 44 + 128 = 0xAC, then 0x02.
    const Bytes longText = Encode(std::string(300, 'x'));
    EXPECT_THAT(std::span(longText).first(4), ElementsAre(0x0A, 0xAC, 0x02, 'x'));
    EXPECT_EQ(Decode<std::string>(longText).size(), 300u);
}

TEST_F(BinaryFormat, ConvertsNumbersAndDefaultsOtherKinds) {
    // Narrowing keeps the low byte, 300 - 256 = 44. A bool is read the same way, so 256 becomes
    // false.
    EXPECT_EQ(Decode<std::uint8_t>(Encode(300)), 44);
    EXPECT_TRUE(Decode<bool>(Encode(300)));
    EXPECT_FALSE(Decode<bool>(Encode(256)));
    EXPECT_EQ(Decode<int>(Encode(-2.9f)), -2);
    // Unsigned numbers share the code of the signed ones, so the sign is lost on the way: 65535
    // comes back as -1.
    EXPECT_EQ(Decode<int>(Encode(std::uint16_t{65535})), -1);
    // A floating-point number beyond the range stops at the limit, and others are cut towards
    // zero.
    EXPECT_EQ(Decode<std::int64_t>(Encode(1e300)), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Decode<Size>(Encode(7.5)), Size::Large);
    EXPECT_EQ(Decode<float>(Encode(3)), 3);
    // A value of another kind gives the default and not an error; text isn't parsed as a number.
    EXPECT_EQ(Decode<int>(Encode(std::string("12"))), 0);
    EXPECT_EQ(Decode<std::optional<std::string>>(Encode(12)), std::nullopt);
    EXPECT_EQ(Decode<Vector3Int>({0x14, 0}), Vector3Int());
}

TEST_F(BinaryFormat, ReadsFieldsByNameSkippingUnknownOnesAndTrailingBytes) {
    // The unknown field holds a map, a list, an object and a reference to table entry 9. Skipping
    // must walk through all of it without looking the entry up, since the table is empty. The id
    // then arrives as a one-byte value and is widened to int.
    const Bytes stranger{0x14, 2, 1, 'z', 0x16, 1, 0x0A, 0,   0x0F, 2, 0x15, 9,
                         0x14, 1, 1, 'q', 0,    2, 'i',  'd', 1,    9, 0xFF, 0xFF};
    EXPECT_EQ(Decode<Tagged>(stranger).id, 9);
    EXPECT_EQ(Decode<Tagged>({0x14, 0}).id, 5);

    Tree tree{.weights = {{"kept", 1}}};
    // Updating changes the fields that the data names and leaves the others, so the weights stay.
    BinaryObjectData{{0x14, 1, 5, 'n', 'a', 'm', 'e', 's', 0x0F, 0}}.UpdateValues(tree);
    EXPECT_TRUE(tree.names && tree.weights.Contains("kept"));
    EXPECT_THAT([&] { BinaryObjectData::Of(1).UpdateValues(tree); },
                ThrowsMessage<SerializationError>(HasSubstr("Specified data is not an object.")));
}

TEST_F(BinaryFormat, KeepsNullApartFromEmpty) {
    const Tree read = Decode<Tree>(Encode(Tree{.next = std::make_shared<Tree>(), .names = std::vector<std::string>()}));
    EXPECT_TRUE(read.names);
    EXPECT_FALSE(read.next->names);
    EXPECT_FALSE(read.next->next);
}

TEST_F(BinaryFormat, KeepsEngineObjectsInTheSideTable) {
    Apple apple;
    Pear pear;
    // The shared pointer ends with this statement, so the reference is dead by the time it is
    // written and becomes a null.
    const Ref<Object> destroyed = std::make_shared<Apple>();
    const auto encoded = BinaryObjectData::Of(std::vector<Ref<Object>>{apple, pear, apple, destroyed});

    // The apple appears twice and gets two entries, 0 and 2: the table doesn't merge duplicates.
    // An entry of the wrong type, like the pear, reads as an empty reference.
    EXPECT_EQ(encoded.data, (Bytes{0x0F, 4, 0x15, 0, 0x15, 1, 0x15, 2, 0}));
    EXPECT_THAT(encoded.GetObject<std::vector<Ref<Apple>>>(),
                ElementsAre(Ref(apple), Ref<Apple>(), Ref(apple), Ref<Apple>()));
    EXPECT_THROW(Decode<std::vector<Ref<Apple>>>(encoded.data), SerializationError);
}

TEST_F(BinaryFormat, RejectsMalformedBytes) {
    // Wraps the value as the one field of an object, so that it is either read into a known field
    // of Tree or skipped under an unknown name.
    const auto inField = [](std::string name, Bytes value) {
        Bytes bytes{0x14, 1, static_cast<std::uint8_t>(name.size())};
        for (const char c : name) bytes.push_back(static_cast<std::uint8_t>(c));
        for (const std::uint8_t b : value) bytes.push_back(b);
        return bytes;
    };
    // 100,000 lists, each inside the one before. The reader has to stop by depth, even while
    // skipping, before recursion uses up the stack.
    Bytes bottomless;
    for (int i = 0; i < 100'000; ++i) bottomless.insert(bottomless.end(), {0x0F, 1});

    const std::pair<Bytes, const char*> cases[] = {
        {{}, "ends"},
        {{3, 1, 2}, "ends"},
        {{7}, "Unknown code"},
        {inField("stranger", {23}), "Unknown code"},
        {{0x0A, 0x80, 0x80, 0x80, 0x80, 0x80}, "Bad 7 bit encoded int."},
        {inField("names", {0x0F, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}), "count of -1"},
        {inField("names", {0x0F, 0xFF, 0xFF, 0xFF, 0xFF, 0x07}), "count of 2147483647"},
        {inField("weights", {0x16, 2, 0x0A, 0, 0, 0x0A, 0, 0}), "twice"},
        {inField("weights", {0x16, 1, 0, 0}), "null"},
        {inField("stranger", bottomless), "too deeply"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Decode<Tree>(each.first); }, ThrowsMessage<SerializationError>(HasSubstr(each.second)));
        // The shared reader is back at the start after each failure, or the next case would begin
        // in the middle.
        EXPECT_EQ(BinaryDeserializer::Instance().Position(), 0u);
    }
}

TEST_F(BinaryFormat, AFailedWriteLeavesNothingInFrontOfTheNext) {
    const auto loop = std::make_shared<Tree>();
    loop->next = loop;
    EXPECT_THROW(Encode(loop), SerializationError);
    // Breaks the circle, which would otherwise keep the tree alive for good.
    loop->next.reset();
    EXPECT_EQ(Encode(true), (Bytes{1, 1}));
}

TEST_F(BinaryFormat, ASurrogateTakesOverItsType) {
    struct IdAsText : ISurrogate {
        void Serialize(const void* record, Values& values) override {
            values["text"] = std::to_string(static_cast<const Tagged*>(record)->id);
            // An empty value is left out of the bytes, which is why the field count below is 1.
            values["unwritten"] = {};
        }
        // Tells the reader what to decode the field into, and must agree with the any_cast in
        // Deserialize.
        const SurrogateFieldType* FieldType(std::string_view) override { return SurrogateFieldType::Of<std::string>(); }
        void Deserialize(void* record, const Values& values) override {
            static_cast<Tagged*>(record)->id = std::stoi(std::any_cast<std::string>(values.At("text")));
        }
    };
    Formatter formatter;
    formatter.surrogates.AddSurrogate(typeid(Tagged), std::make_shared<IdAsText>());

    const auto encoded = BinaryObjectData::Of(Tagged{8}, formatter);
    EXPECT_EQ(encoded.data, (Bytes{0x14, 1, 4, 't', 'e', 'x', 't', 0x0A, 1, '8'}));
    EXPECT_EQ(encoded.GetObject<Tagged>(formatter).id, 8);
}

}  // namespace
}  // namespace Korvel::Serialization

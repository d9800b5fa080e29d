// The record layouts byte for byte: every field at its offset and size, integers
// little-endian and signed where they are, texts cut and terminated, uninterpreted bytes
// carried over, short input zero-filled, and the fields a table loads agreeing with the
// whole record.
#include "store/records.h"

#include <gtest/gtest.h>

#include "store/cp1252.h"
#include "support/byte_image.h"

namespace ambon {
namespace {

using test::ByteImage;
using test::ByteVector;
using test::patternBytes;
using test::slice;

// Copies whatever encode returns into a ByteVector, so the result compares with expected bytes and
// can be passed to decode.
template <class R>
ByteVector encoded(const R& r) {
    auto out = r.encode();
    return ByteVector(out.begin(), out.end());
}

// Text fields: each gets an over-long text of its own letter, so the expected bytes show
// the field's offset, its size (the cut at size - 1 and the terminator) and its neighbours.
template <class R>
struct TextField {
    // Pointer to the record member that holds this text.
    std::string R::*field;
    std::size_t offset;
    // Size of the field in bytes, terminator included. The stored text is at most size - 1 bytes.
    std::size_t size;
};

// Fills each listed field with size + 7 copies of its own letter, 'A' for the first, 'B' for the
// next, and so on. Each encoded field must then hold exactly size - 1 letters and a zero, so an
// overrun into a neighbour would show as the wrong letter. Decoding must give back the cut text.
template <class R>
void expectTextLayout(std::initializer_list<TextField<R>> fields) {
    R r;
    char letter = 'A';
    for (const auto& f : fields) r.*f.field = std::string(f.size + 7, letter++);
    const ByteVector out = encoded(r);
    letter = 'A';
    for (const auto& f : fields) {
        EXPECT_EQ(slice(out, f.offset, f.size - 1),
                  ByteVector(f.size - 1, static_cast<std::uint8_t>(letter)))
            << "text field at " << f.offset;
        // The last byte of each field must be zero even though the text given was longer than the
        // field.
        EXPECT_EQ(out[f.offset + f.size - 1], 0) << "terminator of the field at " << f.offset;
        ++letter;
    }
    const R back = R::decode(out);
    letter = 'A';
    for (const auto& f : fields)
        EXPECT_EQ(back.*f.field, std::string(f.size - 1, letter++)) << "field at " << f.offset;
}

// Integer fields: a value and the two bytes it must give.
template <class R, class T>
struct IntField {
    T R::*field;
    std::size_t offset;
    // The value set on the member, together with the low and high bytes it must encode to at
    // offset and offset + 1.
    T value;
    std::uint8_t lo, hi;
};

// Checks each 16-bit field low byte first at its offset, then checks that decode returns the
// value. This way a signed field keeps its sign, for example -2 stored as 0xFE, 0xFF.
template <class R, class T>
void expectIntLayout(const ByteVector& out, std::initializer_list<IntField<R, T>> fields) {
    for (const auto& f : fields) {
        EXPECT_EQ(out[f.offset], f.lo) << "low byte at " << f.offset;
        EXPECT_EQ(out[f.offset + 1], f.hi) << "high byte at " << f.offset;
    }
    const R back = R::decode(out);
    for (const auto& f : fields) EXPECT_EQ(back.*f.field, f.value) << "field at " << f.offset;
}

template <class R, class T>
void setInts(R& r, std::initializer_list<IntField<R, T>> fields) {
    for (const auto& f : fields) r.*f.field = f.value;
}

// Sets bit b of a 256-bit set in byte b / 8 at bit b % 8. For example, bit 9 is byte 1, mask 0x02,
// and bit 255 is byte 31, mask 0x80.
TalkSet talkSetWith(std::initializer_list<int> bits) {
    TalkSet set{};
    for (int b : bits)
        set[static_cast<std::size_t>(b / 8)] |= static_cast<std::uint8_t>(1 << (b % 8));
    return set;
}

// --- Text layouts ---

TEST(RecordTextLayout, BrotherRecord) {
    // The brother texts lie back to back from 0 to 135, and the talk set follows at 136.
    expectTextLayout<BrotherRecord>({{&BrotherRecord::firstName, 0, 20},
                                     {&BrotherRecord::lastName, 20, 20},
                                     {&BrotherRecord::address1, 40, 40},
                                     {&BrotherRecord::address2, 80, 40},
                                     {&BrotherRecord::phone, 120, 16}});
}

TEST(RecordTextLayout, BrotherExtraRecord) {
    // The texts start at 2 because brotherId takes bytes 0 and 1.
    expectTextLayout<BrotherExtraRecord>({{&BrotherExtraRecord::mobile, 2, 16},
                                          {&BrotherExtraRecord::skype, 18, 16},
                                          {&BrotherExtraRecord::email, 34, 48},
                                          {&BrotherExtraRecord::remark, 82, 46}});
}

TEST(RecordTextLayout, CongregationRecord) {
    // The gap from 174 to 187 between the two meeting times holds the integer fields. The two
    // meeting-day bytes follow the map file at 226 and 227.
    expectTextLayout<CongregationRecord>({{&CongregationRecord::name, 0, 50},
                                          {&CongregationRecord::hallAddress1, 50, 41},
                                          {&CongregationRecord::hallAddress2, 91, 41},
                                          {&CongregationRecord::phone1, 132, 16},
                                          {&CongregationRecord::phone2, 148, 16},
                                          {&CongregationRecord::meetingTimeOdd, 164, 10},
                                          {&CongregationRecord::meetingTimeEven, 188, 10},
                                          {&CongregationRecord::mapFile, 198, 28}});
}

TEST(RecordTextLayout, NamedIdTalkTopicAndSpecialRecords) {
    expectTextLayout<NamedIdRecord>({{&NamedIdRecord::name, 0, 30}});
    // The title ends at 92 and the number text at 99, leaving talkNo at 100 and the 26 topic slots
    // at 102 through 153.
    expectTextLayout<TalkRecord>({{&TalkRecord::title, 0, 93}, {&TalkRecord::numberText, 93, 7}});
    expectTextLayout<TopicRecord>({{&TopicRecord::name, 0, 46}});
    expectTextLayout<SpecialEventRecord>(
        {{&SpecialEventRecord::who, 4, 40}, {&SpecialEventRecord::talkTitle, 44, 100}});
}

// --- Integer and set layouts ---

TEST(RecordIntLayout, BrotherRecord) {
    BrotherRecord r;
    // -2 is stored in two's complement as 0xFE, 0xFF. 0x1234 is stored as 0x34, then 0x12.
    const std::initializer_list<IntField<BrotherRecord, std::int16_t>> i16s = {
        {&BrotherRecord::congId, 202, -2, 0xFE, 0xFF},
        {&BrotherRecord::brotherId, 204, 0x1234, 0x34, 0x12}};
    const std::initializer_list<IntField<BrotherRecord, std::uint16_t>> u16s = {
        {&BrotherRecord::extraNo, 206, 40000, 0x40, 0x9C}};
    setInts(r, i16s);
    setInts(r, u16s);
    r.flags = 0x22;
    r.roles = 0x96;
    r.talks = talkSetWith({0, 9, 255});
    const ByteVector out = encoded(r);
    expectIntLayout(out, i16s);
    expectIntLayout(out, u16s);
    EXPECT_EQ(out[200], 0x22);
    EXPECT_EQ(out[201], 0x96);
    ByteVector talks(32, 0);
    talks[0] = 0x01;
    talks[1] = 0x02;
    talks[31] = 0x80;
    // Bits 0, 9 and 255 set byte 0 to 0x01, byte 1 to 0x02 and byte 31 to 0x80 of the 32-byte set
    // at 136 through 167.
    EXPECT_EQ(slice(out, 136, 32), talks);

    const BrotherRecord back = BrotherRecord::decode(out);
    EXPECT_EQ(back.flags, 0x22);
    EXPECT_EQ(back.roles, 0x96);
    // For these flag and role bytes, the accessors give office 2 and suspended true.
    EXPECT_EQ(back.office(), 2);
    EXPECT_TRUE(back.suspended());
    EXPECT_EQ(back.talks, r.talks);
}

TEST(RecordIntLayout, BrotherExtraAndLegacyExtraRecords) {
    BrotherExtraRecord r;
    const std::initializer_list<IntField<BrotherExtraRecord, std::int16_t>> i16s = {
        {&BrotherExtraRecord::brotherId, 0, -300, 0xD4, 0xFE}};
    setInts(r, i16s);
    expectIntLayout(encoded(r), i16s);

    // The older 96-byte record: brotherId and three texts at the same offsets; its e-mail
    // may run to the record's end and is cut to the room the new record has.
    const ByteVector legacy =
        ByteImage(96).i16(0, 517).text(2, "06-1234").text(18, "piet.skype").fill(34, 62, 'e');
    const LegacyExtraRecord old = LegacyExtraRecord::decode(legacy);
    EXPECT_EQ(old.brotherId, 517);
    EXPECT_EQ(old.mobile, "06-1234");
    EXPECT_EQ(old.skype, "piet.skype");
    // The e-mail is cut to 47 characters. That is the room in the new record's 48-byte field, less
    // its terminator.
    EXPECT_EQ(old.email, std::string(47, 'e'));
}

TEST(RecordIntLayout, CongregationRecord) {
    CongregationRecord r;
    // The fields at 174, 178, 182, 184 and 186 leave 176 to 177 and 180 to 181 uninterpreted;
    // those gaps are checked later. 30001 is 0x7531 and -1 is 0xFFFF.
    const std::initializer_list<IntField<CongregationRecord, std::int16_t>> i16s = {
        {&CongregationRecord::congId, 174, 0x0102, 0x02, 0x01},
        {&CongregationRecord::circuitId, 178, 30001, 0x31, 0x75},
        {&CongregationRecord::elderCoordinatorId, 182, -1, 0xFF, 0xFF},
        {&CongregationRecord::secretaryId, 184, 0x0304, 0x04, 0x03},
        {&CongregationRecord::talkCoordinatorId, 186, 0x0506, 0x06, 0x05}};
    setInts(r, i16s);
    r.meetingDayOdd = 3;
    // A day byte is written as it stands, 0xF0 included.
    r.meetingDayEven = 0xF0;
    const ByteVector out = encoded(r);
    expectIntLayout(out, i16s);
    EXPECT_EQ(out[226], 3);
    EXPECT_EQ(out[227], 0xF0);
    const CongregationRecord back = CongregationRecord::decode(out);
    EXPECT_EQ(back.meetingDayOdd, 3);
    EXPECT_EQ(back.meetingDayEven, 0xF0);
}

TEST(RecordIntLayout, NamedIdAndTopicRecords) {
    NamedIdRecord n;
    const std::initializer_list<IntField<NamedIdRecord, std::uint16_t>> nid = {
        {&NamedIdRecord::id, 30, 40001, 0x41, 0x9C}};
    setInts(n, nid);
    expectIntLayout(encoded(n), nid);

    TopicRecord t;
    const std::initializer_list<IntField<TopicRecord, std::uint16_t>> tid = {
        {&TopicRecord::topicNo, 46, 0x8001, 0x01, 0x80}};
    setInts(t, tid);
    expectIntLayout(encoded(t), tid);
}

TEST(RecordIntLayout, TalkRecord) {
    TalkRecord r;
    const std::initializer_list<IntField<TalkRecord, std::uint16_t>> u16s = {
        {&TalkRecord::talkNo, 100, 0x8100, 0x00, 0x81}};
    setInts(r, u16s);
    // Slot i holds 0x9000 + 0x101 * i, so its low byte is i and its high byte is 0x90 + i. For
    // example, slot 3 is 0x9303, stored as 0x03, 0x93 at 108 and 109.
    for (std::size_t i = 0; i < 26; ++i)
        r.topicNos[i] = static_cast<std::uint16_t>(0x9000 + 0x101 * i);
    const ByteVector out = encoded(r);
    expectIntLayout(out, u16s);
    for (std::size_t i = 0; i < 26; ++i) {
        EXPECT_EQ(out[102 + 2 * i], static_cast<std::uint8_t>(i)) << "topic slot " << i;
        EXPECT_EQ(out[103 + 2 * i], static_cast<std::uint8_t>(0x90 + i)) << "topic slot " << i;
    }
    EXPECT_EQ(TalkRecord::decode(out).topicNos, r.topicNos);
}

TEST(RecordIntLayout, WeekRecord) {
    WeekRecord r;
    // The week record's header holds eleven 16-bit fields from 0 to 21. The reserved bytes take 22
    // to 27, and the three six-slot arrays follow at 28, 40 and 52, filling the 64 bytes.
    const std::initializer_list<IntField<WeekRecord, std::uint16_t>> u16s = {
        {&WeekRecord::week, 0, 40000, 0x40, 0x9C},
        {&WeekRecord::talkNo, 4, 0x8003, 0x03, 0x80},
        {&WeekRecord::flags, 20, 0x807F, 0x7F, 0x80}};
    const std::initializer_list<IntField<WeekRecord, std::int16_t>> i16s = {
        {&WeekRecord::speakerId, 2, -2, 0xFE, 0xFF},
        {&WeekRecord::speakerCongId, 6, 0x0607, 0x07, 0x06},
        {&WeekRecord::askedStamp, 8, 0x0809, 0x09, 0x08},
        {&WeekRecord::confirmedStamp, 10, 0x0A0B, 0x0B, 0x0A},
        {&WeekRecord::remindedStamp, 12, -32768, 0x00, 0x80},
        {&WeekRecord::chairmanId, 14, 0x0E0F, 0x0F, 0x0E},
        {&WeekRecord::readerId, 16, 0x1011, 0x11, 0x10},
        {&WeekRecord::hostId, 18, 30002, 0x32, 0x75}};
    setInts(r, u16s);
    setInts(r, i16s);
    // The reserved bytes are not interpreted; encode must only carry them into place.
    r.reserved = {0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6};
    for (std::size_t i = 0; i < 6; ++i) {
        r.outSpeakerId[i] = static_cast<std::int16_t>(-1 - static_cast<int>(i));
        r.outCongId[i] = static_cast<std::int16_t>(0x2000 + i);
        r.outTalkNo[i] = static_cast<std::uint16_t>(0xF000 + i);
    }
    const ByteVector out = encoded(r);
    expectIntLayout(out, u16s);
    expectIntLayout(out, i16s);
    EXPECT_EQ(slice(out, 22, 6), (ByteVector{0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6}));
    for (std::size_t i = 0; i < 6; ++i) {
        // Slot i of each array is the two bytes at 2 * i past that array's start.
        EXPECT_EQ(test::i16At(out, 28 + 2 * i), -1 - static_cast<int>(i)) << "out slot " << i;
        EXPECT_EQ(test::u16At(out, 40 + 2 * i), 0x2000 + i) << "out slot " << i;
        EXPECT_EQ(test::u16At(out, 52 + 2 * i), 0xF000 + i) << "out slot " << i;
    }
    // Whole-record equality also covers the reserved bytes and every slot of the three arrays.
    EXPECT_EQ(WeekRecord::decode(out), r);
}

TEST(RecordIntLayout, UnavailableRecord) {
    UnavailableRecord r;
    r.brotherId = -5;
    r.week = 50000;
    r.reserved = {1, 2, 3, 4};
    // -5 is 0xFFFB and 50000 is 0xC350, each written low byte first, followed by the four reserved
    // bytes as given.
    EXPECT_EQ(encoded(r), (ByteVector{0xFB, 0xFF, 0x50, 0xC3, 1, 2, 3, 4}));
    EXPECT_EQ(UnavailableRecord::decode(encoded(r)), r);
}

// The week and unavailability tables are read by copying whole records where the members
// lie as the bytes do; whichever way a record is read, it is the record decode gives.
TEST(RecordIntLayout, AWholeRecordCopiedIsTheRecordDecoded) {
    const ByteVector week = test::patternBytes(WeekRecord::kSize, 11);
    const ByteVector unavailable = test::patternBytes(UnavailableRecord::kSize, 5);
    // For the same bytes, the record copied whole must compare equal to the record decoded field
    // by field.
    EXPECT_EQ(copyWholeRecord<WeekRecord>(week.data()), WeekRecord::decode(week));
    EXPECT_EQ(copyWholeRecord<UnavailableRecord>(unavailable.data()),
              UnavailableRecord::decode(unavailable));
    // On a little-endian machine the copy is the way taken.
    if constexpr (std::endian::native == std::endian::little) {
        // kLayoutIsFile says the members lie exactly as the file bytes do. The test requires this
        // only on a little-endian machine.
        EXPECT_TRUE(WeekRecord::kLayoutIsFile);
        EXPECT_TRUE(UnavailableRecord::kLayoutIsFile);
    }
}

TEST(RecordIntLayout, SpecialEventRecord) {
    SpecialEventRecord r;
    const std::initializer_list<IntField<SpecialEventRecord, std::uint16_t>> u16s = {
        {&SpecialEventRecord::weekIndex, 0, 0x9001, 0x01, 0x90},
        {&SpecialEventRecord::eventFlags, 2, 0x0052, 0x52, 0x00}};
    setInts(r, u16s);
    expectIntLayout(encoded(r), u16s);
}

TEST(RecordIntLayout, WishList) {
    WishList w;
    // WishList holds three 32-byte sets back to back: wanted at 0, high at 32 and low at 64.
    w.wanted = talkSetWith({0, 255});
    w.high = talkSetWith({1});
    w.low = talkSetWith({10});
    const ByteVector out = encoded(w);
    ASSERT_EQ(out.size(), 96u);
    ByteVector expected(96, 0);
    expected[0] = 0x01;
    expected[31] = 0x80;
    expected[32] = 0x02;
    // Bit 10 of the low set is byte 1, mask 0x04, of the set at 64, hence index 65.
    expected[64 + 1] = 0x04;
    EXPECT_EQ(out, expected);
    EXPECT_EQ(WishList::decode(out), w);
}

// --- Round trips over every record type ---

template <class R>
class RecordRoundTrip : public ::testing::Test {};
using RecordTypes = ::testing::Types<BrotherRecord, BrotherExtraRecord, CongregationRecord,
                                     NamedIdRecord, TalkRecord, TopicRecord, WeekRecord,
                                     UnavailableRecord, SpecialEventRecord, WishList>;
// Each typed test below runs once for each of the ten record types listed.
TYPED_TEST_SUITE(RecordRoundTrip, RecordTypes);

TYPED_TEST(RecordRoundTrip, DecodeThenEncodeIsByteIdentical) {
    // Every byte non-zero and no text field terminated: each text is cut at its field's
    // end, and still the record goes back byte for byte.
    const ByteVector pattern = patternBytes(TypeParam::kSize, 5);
    // Decode must keep every byte, interpreted or not and past a cut text, for encode to give the
    // pattern back.
    EXPECT_EQ(encoded(TypeParam::decode(pattern)), pattern);
}

TYPED_TEST(RecordRoundTrip, ShortInputIsZeroFilled) {
    // For an 8-byte record these lengths are 0, 5 and 7. Whatever the input lacks must encode as
    // zeros.
    for (std::size_t length : {std::size_t{0}, TypeParam::kSize / 2 + 1, TypeParam::kSize - 1}) {
        ByteVector input = patternBytes(length, 9);
        ByteVector expected = input;
        expected.resize(TypeParam::kSize, 0);
        EXPECT_EQ(encoded(TypeParam::decode(input)), expected) << "length " << length;
    }
}

TYPED_TEST(RecordRoundTrip, LongInputUsesTheFirstRecordOnly) {
    ByteVector input = patternBytes(TypeParam::kSize + 10, 3);
    // Only the first kSize bytes are read; the extra ten bytes are ignored.
    EXPECT_EQ(encoded(TypeParam::decode(input)), slice(input, 0, TypeParam::kSize));
}

// --- The list fields a table loads agree with the whole record ---

TEST(RecordListFields, AgreeWithTheWholeRecordForFullShortAndTerminatedInput) {
    ByteVector terminated = patternBytes(256, 7);
    terminated[5] = 0;   // first name of five bytes
    terminated[20] = 0;  // empty last name; the name of a congregation ends at 5 as well
    // The three inputs are a full block, a 150-byte one that decode zero-fills, and a full one
    // with early terminators.
    for (const ByteVector& input : {patternBytes(256, 5), patternBytes(150, 3), terminated}) {
        const auto record = BrotherRecord::decode(input);
        // The list fields are decoded separately and must match the whole-record decode for every
        // kind of input.
        const auto fields = BrotherListFields::decode(input);
        EXPECT_EQ(fields.firstName, record.firstName);
        EXPECT_EQ(fields.lastName, record.lastName);
        EXPECT_EQ(fields.talks, record.talks);
        EXPECT_EQ(fields.flags, record.flags);
        EXPECT_EQ(fields.congId, record.congId);
        EXPECT_EQ(fields.brotherId, record.brotherId);
        EXPECT_EQ(fields.extraNo, record.extraNo);
        // The same bytes are also read as a congregation record, which covers its list fields on
        // the same inputs.
        const auto cong = CongregationRecord::decode(input);
        const auto congFields = CongregationListFields::decode(input);
        EXPECT_EQ(congFields.name, cong.name);
        EXPECT_EQ(congFields.meetingTimeOdd, cong.meetingTimeOdd);
        EXPECT_EQ(congFields.meetingTimeEven, cong.meetingTimeEven);
        EXPECT_EQ(congFields.congId, cong.congId);
        EXPECT_EQ(congFields.circuitId, cong.circuitId);
        EXPECT_EQ(congFields.elderCoordinatorId, cong.elderCoordinatorId);
        EXPECT_EQ(congFields.secretaryId, cong.secretaryId);
        EXPECT_EQ(congFields.talkCoordinatorId, cong.talkCoordinatorId);
        EXPECT_EQ(congFields.meetingDayOdd, cong.meetingDayOdd);
        EXPECT_EQ(congFields.meetingDayEven, cong.meetingDayEven);
        // The stored accessors read a whole 256-byte block in place, so the 150-byte input stops
        // here.
        if (input.size() < 256) continue;
        // A whole block read in place, names still in Windows-1252.
        EXPECT_EQ(BrotherListFields::storedId(input), record.brotherId);
        EXPECT_EQ(BrotherListFields::storedCongId(input), record.congId);
        EXPECT_EQ(BrotherListFields::storedExtraNo(input), record.extraNo);
        EXPECT_EQ(BrotherListFields::storedFlags(input), record.flags);
        TalkSet talks{};
        BrotherListFields::storedTalks(input, talks);
        EXPECT_EQ(talks, record.talks);
        // The stored names stay as Windows-1252 bytes. They are converted before being compared
        // with the decoded UTF-8 names.
        EXPECT_EQ(cp1252ToUtf8(BrotherListFields::storedFirstName(input)), record.firstName);
        EXPECT_EQ(cp1252ToUtf8(BrotherListFields::storedLastName(input)), record.lastName);
        EXPECT_EQ(CongregationListFields::storedId(input), cong.congId);
        EXPECT_EQ(cp1252ToUtf8(CongregationListFields::storedName(input)), cong.name);
    }
}

// --- Uninterpreted bytes survive a change of every field ---

struct Range {
    // Both ends are included, so {168, 199} covers 32 bytes.
    std::size_t from, to;  // inclusive
};

// For each range, compares the bytes of the re-encoded record with those that came in. The slice
// length is to - from + 1.
void expectRangesKept(const ByteVector& before, const ByteVector& after,
                      std::initializer_list<Range> ranges) {
    for (Range r : ranges)
        EXPECT_EQ(slice(after, r.from, r.to - r.from + 1), slice(before, r.from, r.to - r.from + 1))
            << "bytes " << r.from << ".." << r.to;
}

TEST(RecordUninterpretedBytes, SurviveWhenEveryFieldChanges) {
    {
        // Every interpreted brother field changes. Even so, the bytes between the talk set and the
        // flags (168 to 199) and everything from 208 on must be unchanged.
        const ByteVector in = patternBytes(256, 1);
        BrotherRecord r = BrotherRecord::decode(in);
        r.firstName = "Jan";
        r.lastName = "de Vries";
        r.address1 = "Kerkstraat 1";
        r.address2 = "1234 AB Ergens";
        r.phone = "0123";
        r.talks = talkSetWith({4});
        r.flags = 1;
        r.roles = 2;
        r.congId = 3;
        r.brotherId = 4;
        r.extraNo = 5;
        const ByteVector out = encoded(r);
        expectRangesKept(in, out, {{168, 199}, {208, 255}});
        // A changed text is written with its terminator, and the rest of its 20-byte field is
        // zeroed.
        EXPECT_EQ(slice(out, 0, 20), ByteVector(ByteImage(20).text(0, "Jan")));
    }
    {
        const ByteVector in = patternBytes(256, 2);
        CongregationRecord r = CongregationRecord::decode(in);
        r.name = "Noord";
        r.hallAddress1 = r.hallAddress2 = r.phone1 = r.phone2 = "x";
        r.meetingTimeOdd = r.meetingTimeEven = "10:00";
        r.mapFile = "noord.jpg";
        r.congId = r.circuitId = r.elderCoordinatorId = r.secretaryId = r.talkCoordinatorId = 7;
        r.meetingDayOdd = r.meetingDayEven = 1;
        // The congregation's gaps at 176 to 177 and 180 to 181, and its tail from 228 on, must
        // come through as they were.
        expectRangesKept(in, encoded(r), {{176, 177}, {180, 181}, {228, 255}});
    }
    {
        const ByteVector in = patternBytes(64, 3);
        WeekRecord r = WeekRecord::decode(in);
        WeekRecord changed;
        // A fresh record with only its reserved bytes copied must still write those bytes exactly
        // as they came in.
        changed.reserved = r.reserved;
        changed.week = 1;
        expectRangesKept(in, encoded(changed), {{22, 27}});
    }
    {
        const ByteVector in = patternBytes(8, 4);
        UnavailableRecord r = UnavailableRecord::decode(in);
        r.brotherId = 1;
        r.week = 2;
        // Bytes 4 to 7 are the unavailability record's reserved bytes.
        expectRangesKept(in, encoded(r), {{4, 7}});
    }
}

// --- Windows-1252 on disk, UTF-8 in memory ---

TEST(RecordText, NamesRoundTripThroughWindows1252) {
    struct Case {
        std::string utf8;
        std::string cp1252;
    };
    const Case cases[] = {
        {"Jos\u00e9", "Jos\xE9"},
        {"M\u00fcller", "M\xFCller"},
        {"\u0152uvre \u20ac", "\x8Cuvre \x80"},
        {"\u00c5ngstr\u00f6m", "\xC5ngstr\xF6m"},
    };
    for (const auto& c : cases) {
        BrotherRecord r;
        r.firstName = c.utf8;
        const ByteVector out = encoded(r);
        // The field must hold the Windows-1252 bytes followed by a zero.
        EXPECT_EQ(slice(out, 0, c.cp1252.size() + 1),
                  ByteVector(ByteImage(c.cp1252.size() + 1).text(0, c.cp1252)))
            << c.utf8;
        // Decoding converts the bytes back to the same UTF-8 text.
        EXPECT_EQ(BrotherRecord::decode(out).firstName, c.utf8);
    }
    // A character the code page cannot hold is stored as "?".
    CongregationRecord cong;
    cong.name = "\u0141\u00f3d\u017a";  // Polish city: L with stroke, o acute, d, z acute
    // Ł and ź have no byte in the code page, so they come back as "?". ó has one and survives.
    EXPECT_EQ(CongregationRecord::decode(encoded(cong)).name, "?\u00f3d?");
}

TEST(RecordText, ChangedTextIsTerminatedAndZeroFilledUnchangedTextKeepsItsTail) {
    // Each text carries bytes after its terminator: "XYZ" after "Piet" and "QQ" after "Jansen".
    // brotherId is set to 1.
    const ByteVector in = ByteImage(256)
                              .text(0, std::string_view("Piet\0XYZ", 8))
                              .text(20, std::string_view("Jansen\0QQ", 9))
                              .i16(204, 1);
    BrotherRecord r = BrotherRecord::decode(in);
    r.firstName = "Kees";
    const ByteVector out = encoded(r);
    // The changed first name is encoded afresh, so "XYZ" is gone and the field is "Kees" followed
    // by zeros.
    EXPECT_EQ(slice(out, 0, 20), ByteVector(ByteImage(20).text(0, "Kees")));
    // The unchanged last name keeps its whole field, including the "QQ" after its terminator.
    EXPECT_EQ(slice(out, 20, 20), slice(in, 20, 20));
}

}  // namespace
}  // namespace ambon

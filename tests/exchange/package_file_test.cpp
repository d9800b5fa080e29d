// Congregation packages: the record layout byte by byte, reading package bytes, safe
// file names, and what the export writes (who is taken, with which fields) and reports.
#include "exchange/package_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "support/brother_fixture.h"

namespace ambon {
namespace {

using test::BrotherFixture;

// Expects text (as bytes) at offset, then a NUL, and returns the offsets it covered.
void expectField(const RecordBytes<384>& b, std::size_t offset, const std::string& bytes,
                 std::set<std::size_t>& covered, std::size_t size) {
    for (std::size_t i = 0; i < bytes.size(); ++i)
        EXPECT_EQ(b[offset + i], static_cast<std::uint8_t>(bytes[i])) << "offset " << offset + i;
    EXPECT_EQ(b[offset + bytes.size()], 0) << "terminator at " << offset + bytes.size();
    // Marks the whole field, padding after the NUL included, as checked so expectRestZero skips
    // it; the padding itself is not checked here.
    for (std::size_t i = 0; i < size; ++i) covered.insert(offset + i);
}

// Every byte not marked by expectField or by hand must be zero, which catches a field written at
// the wrong offset or past its size.
void expectRestZero(const RecordBytes<384>& b, const std::set<std::size_t>& covered) {
    for (std::size_t i = 0; i < b.size(); ++i)
        if (!covered.contains(i)) EXPECT_EQ(b[i], 0) << "byte " << i << " is not zero";
}

// A congregation record fills name 0 (50 bytes), address1 70 (41), address2 111 (41), phone1 152
// (16), phone2 168 (16), the meeting times at 314 and 324 (10 each) and the circuit name at 334
// (30); the brother-only fields must stay zero.
TEST(PackageRecordLayout, CongregationRecordAtItsOffsets) {
    PackageRecord r;
    r.name = "Amsterdam-Zuidoost Café";  // é is 0xE9 in Windows-1252
    r.address1 = "Koninkrijkszaal, Hoofdweg 12";
    r.address2 = "1234 AB Amsterdam";
    r.phone1 = "020-1234567";
    r.phone2 = "06-12345678901234567";  // longer than its 16 bytes: cut to 15
    r.meetingTimeOdd = "10:00";
    r.meetingTimeEven = "13:30 uur lang";  // cut to 9
    r.circuitName = "NL-12";
    const auto b = r.encode();
    std::set<std::size_t> covered;
    // The name is expected with é as the single byte 0xE9, and decoding turns it back into the
    // assigned text.
    expectField(b, 0, "Amsterdam-Zuidoost Caf\xE9", covered, 50);
    expectField(b, 70, "Koninkrijkszaal, Hoofdweg 12", covered, 41);
    expectField(b, 111, "1234 AB Amsterdam", covered, 41);
    expectField(b, 152, "020-1234567", covered, 16);
    // Phone2 has 20 characters; its 16-byte field keeps 15 and puts the NUL at 183.
    expectField(b, 168, "06-123456789012", covered, 16);
    expectField(b, 314, "10:00", covered, 10);
    // 14 characters in a 10-byte field keep the first 9, "13:30 uur", with the NUL at 324 + 9 =
    // 333.
    expectField(b, 324, "13:30 uur", covered, 10);
    expectField(b, 334, "NL-12", covered, 30);
    expectRestZero(b, covered);

    // Decoding returns the cut texts, so the shortened fields are compared with their cut values,
    // not the originals.
    const auto back = PackageRecord::decode(b);
    EXPECT_EQ(back.name, r.name);
    EXPECT_EQ(back.phone2, "06-123456789012");
    EXPECT_EQ(back.meetingTimeEven, "13:30 uur");
    EXPECT_EQ(back.circuitName, "NL-12");
}

// A brother record fills every field except the meeting times and circuit name, which lie between
// roles (313) and the weeks (364) and must read as zero, as must bytes 280 to 311 after the talk
// set.
TEST(PackageRecordLayout, BrotherRecordAtItsOffsets) {
    PackageRecord r;
    r.name = std::string(60, 'F');  // cut to 49
    r.lastName = "Müller";          // ü is 0xFC
    r.address1 = "Dorpsstraat 1";
    r.address2 = "9400 AA Assen";
    r.phone1 = "0592-123456";
    r.phone2 = "06-11112222";
    r.skype = "jan.skype";
    r.email = "jan@example.org";
    setBit(r.talks, 0, true);    // talk 1: byte 248 bit 0
    setBit(r.talks, 255, true);  // talk 256: byte 279 bit 7
    r.flags = 0x22;
    r.roles = 0x82;
    // Week i is 0x0300 + i, so the low byte differs per week and the high byte is always 0x03,
    // which shows the byte order below.
    for (int i = 0; i < PackageRecord::kWeeks; ++i)
        r.weeks[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(0x0300 + i);
    const auto b = r.encode();
    std::set<std::size_t> covered;
    // 60 'F's in a 50-byte field: 49 are kept and byte 49 is the NUL.
    expectField(b, 0, std::string(49, 'F'), covered, 50);
    expectField(b, 50, "M\xFCller", covered, 20);
    expectField(b, 70, "Dorpsstraat 1", covered, 41);
    expectField(b, 111, "9400 AA Assen", covered, 41);
    expectField(b, 152, "0592-123456", covered, 16);
    expectField(b, 168, "06-11112222", covered, 16);
    expectField(b, 184, "jan.skype", covered, 16);
    expectField(b, 200, "jan@example.org", covered, 48);
    EXPECT_EQ(b[248], 0x01);
    EXPECT_EQ(b[279], 0x80);
    // The talk set is 32 bytes, 248 to 279, one bit per talk: bit index n lands in byte 248 + n /
    // 8 at bit n % 8, so index 255 is bit 7 of byte 279.
    for (std::size_t i = 248; i < 280; ++i) covered.insert(i);
    EXPECT_EQ(b[312], 0x22);
    EXPECT_EQ(b[313], 0x82);
    covered.insert(312);
    covered.insert(313);
    // Ten 16-bit weeks from 364 fill the record to its last byte, 383: low byte i first, then
    // 0x03.
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(b[364 + 2 * i], i);  // little-endian
        EXPECT_EQ(b[365 + 2 * i], 0x03);
        covered.insert(364 + 2 * i);
        covered.insert(365 + 2 * i);
    }
    expectRestZero(b, covered);

    const auto back = PackageRecord::decode(b);
    EXPECT_EQ(back.name, std::string(49, 'F'));
    EXPECT_EQ(back.lastName, "Müller");
    // Talks, weeks and roles come back unchanged; the name comes back cut to 49.
    EXPECT_EQ(back.talks, r.talks);
    EXPECT_EQ(back.weeks, r.weeks);
    EXPECT_EQ(back.roles, 0x82);
}

// With no NUL anywhere, each text field reads as its size minus one: name 49 of 50, last name 19
// of 20, email 47 of 48, circuit name 29 of 30.
TEST(PackageRecordLayout, FieldsWithoutTerminatorAreCutAtTheirSize) {
    RecordBytes<384> b;
    b.fill('x');
    const auto r = PackageRecord::decode(b);
    EXPECT_EQ(r.name, std::string(49, 'x'));
    EXPECT_EQ(r.lastName, std::string(19, 'x'));
    EXPECT_EQ(r.email, std::string(47, 'x'));
    EXPECT_EQ(r.circuitName, std::string(29, 'x'));
    // Short input reads as zeros beyond its end.
    const std::vector<std::uint8_t> shortInput = {'A', 'b'};
    // Decode also takes input shorter than a record: the name stops at the end of the data and the
    // last week reads as 0.
    EXPECT_EQ(PackageRecord::decode(shortInput).name, "Ab");
    EXPECT_EQ(PackageRecord::decode(shortInput).weeks[9], 0);
}

// parsePackage accepts only a non-zero size that is an exact multiple of 384 and yields size / 384
// records; a partial record or any remainder is refused.
TEST(PackageBytes, OnlyWholeRecordsArePackages) {
    struct Case {
        std::size_t size;
        bool package;
        std::size_t records;
    };
    const Case cases[] = {{0, false, 0},  {1, false, 0},      {383, false, 0},
                          {384, true, 1}, {385, false, 0},    {767, false, 0},
                          {768, true, 2}, {384 * 5, true, 5}, {384 * 5 + 100, false, 0}};
    for (const auto& c : cases) {
        // Every byte is 'A', so only the size decides the result.
        std::vector<std::uint8_t> bytes(c.size, 0x41);
        const auto parsed = parsePackage(bytes);
        EXPECT_EQ(parsed.has_value(), c.package) << c.size;
        if (parsed) EXPECT_EQ(parsed->size(), c.records) << c.size;
    }
}

// Path separators, control characters and the characters ? * : < > | and the double quote become
// '_', as does a leading dot, while later dots and non-ASCII letters stay; in "../../etc/passwd"
// only the first dot is leading, and an empty name gives just ".c1d".
TEST(PackageFileName, UnsafeCharactersAreReplaced) {
    struct Case {
        const char* name;
        const char* file;
    };
    const Case cases[] = {
        {"Assen", "Assen.c1d"},
        {"Den Haag-Oost", "Den Haag-Oost.c1d"},
        {"Café 't Hoekje", "Café 't Hoekje.c1d"},  // kept as it is
        {"../../etc/passwd", "_._.._etc_passwd.c1d"},
        {"a/b\\c", "a_b_c.c1d"},
        {".verborgen", "_verborgen.c1d"},
        {"tab\there\nline", "tab_here_line.c1d"},
        {"wat?*:<>|\"", "wat_______.c1d"},
        {"", ".c1d"},
    };
    for (const auto& c : cases) EXPECT_EQ(packageFileName(c.name), c.file) << c.name;
}

// Assen (own) and Emmen with their brothers, circuit "Drenthe" for Emmen.
class PackageExportTest : public ::testing::Test, public BrotherFixture {
public:
    // Ids for the three brothers this fixture adds beyond those BrotherFixture provides.
    enum : std::int16_t { Sjaak = 7, Wim = 8, Klaas = 9 };

    // Assen is the home congregation, with Kees as talk coordinator and Wim as elder coordinator;
    // Emmen has full hall details, circuit 30001 ("Drenthe") and Klaas as secretary. Each brother
    // sets up one case of who the export takes.
    void SetUp() override {
        auto assen = test::congregation("Assen", Assen);
        assen.talkCoordinatorId = Kees;
        assen.elderCoordinatorId = Wim;
        assen.hallAddress1 = "Zaal 1";
        auto emmen = test::congregation("Emmen", Emmen, 30001);
        emmen.hallAddress1 = "Hoofdstraat 5";
        emmen.hallAddress2 = "7811 AA Emmen";
        emmen.phone1 = "0591-111111";
        emmen.phone2 = "0591-222222";
        emmen.meetingTimeOdd = "10:00";
        emmen.meetingTimeEven = "14:00";
        emmen.secretaryId = Klaas;
        emmen.mapFile = "emmen.jpg";
        writeCongregations({assen, emmen, test::congregation("Hoorn", Hoorn)});
        writeCircuits({{"Drenthe", 30001}});

        auto jan = test::brother("Jan", "Bakker", Jan, Assen);
        jan.flags = 1;
        // kOutgoingDuty marks an outgoing speaker; flags and roles are expected in his exported
        // record as set here.
        jan.roles = kOutgoingDuty;
        // extraNo 1 links Jan to the single extra record written to xtend.dat below, whose mobile,
        // skype and email the export puts into phone2, skype and email.
        jan.extraNo = 1;
        setBit(jan.talks, 4, true);
        auto kees = test::brother("Kees", "Visser", Kees, Assen);
        kees.flags = 2;
        kees.roles = kOutgoingDuty | 0x04;
        setBit(kees.talks, 6, true);
        auto bert = test::brother("Bert", "de Vries", Bert, Assen);  // suspended
        bert.flags = BrotherRecord::kSuspendedBit;
        bert.roles = kOutgoingDuty;
        setBit(bert.talks, 8, true);
        auto sjaak = test::brother("Sjaak", "Kok", Sjaak, Assen);  // talks, no outgoing duty
        setBit(sjaak.talks, 10, true);
        auto wim = test::brother("Wim", "Dijk", Wim, Assen);  // elder coordinator, no talks
        wim.flags = 2;
        auto piet = test::brother("Piet", "Smit", Piet, Emmen);  // talks, no duty needed
        piet.address1 = "Kerkstraat 3";
        piet.phone = "0591-333333";
        piet.roles = 0x10;
        setBit(piet.talks, 19, true);
        auto klaas = test::brother("Klaas", "Boer", Klaas, Emmen);  // secretary, no talks
        auto henk = test::brother("Henk", "Mol", Henk, Emmen);      // nothing to export
        // Written out of name order, while the export lists brothers in the table's last-name
        // order.
        writeBrothers({jan, kees, piet, bert, henk, sjaak, wim, klaas});

        BrotherExtraRecord janExtra;
        janExtra.brotherId = Jan;
        janExtra.mobile = "06-11112222";
        janExtra.skype = "jan.b";
        janExtra.email = "jan@example.org";
        const auto bytes = janExtra.encode();
        dir.write("xtend.dat", std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        writeHomeCongregation(Assen);
        start();
    }

    // Reads and parses a written package; a file that does not parse fails the test and yields no
    // records.
    std::vector<PackageRecord> fileRecords(const std::string& name) const {
        auto parsed = parsePackage(dir.read(name));
        EXPECT_TRUE(parsed.has_value());
        return parsed.value_or(std::vector<PackageRecord>{});
    }
    // Skips record 0, the congregation, and gives "first last" for each brother record.
    static std::vector<std::string> names(const std::vector<PackageRecord>& records) {
        std::vector<std::string> out;
        for (std::size_t i = 1; i < records.size(); ++i)
            out.push_back(records[i].name + " " + records[i].lastName);
        return out;
    }
};

// At home only outgoing speakers and office holders go out: Jan and Kees by their duty, Wim as
// elder coordinator; Bert is left out by his suspended flag despite the duty.
TEST_F(PackageExportTest, HomeCongregationTakesOutgoingSpeakersAndOfficeHolders) {
    const int today = doc->todayWeek();
    // Two unavailable weeks for Jan become weeks[0] and weeks[1]; the remaining week slots stay 0.
    doc->unavailability().addUnavailable(Jan, today + 3, today);
    doc->unavailability().addUnavailable(Jan, today + 5, today);

    const auto written = exportPackage(*doc, Assen);
    // The export returns the file name it wrote, as packageFileName builds it.
    ASSERT_EQ(written, std::optional<std::string>("Assen.c1d"));
    const auto records = fileRecords("Assen.c1d");
    // In table order (by last name). Bert is suspended, Sjaak gives talks but does not go
    // out, Wim holds an office.
    EXPECT_EQ(names(records), (std::vector<std::string>{"Jan Bakker", "Wim Dijk", "Kees Visser"}));
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].name, "Assen");
    EXPECT_EQ(records[0].address1, "Zaal 1");

    const auto& jan = records[1];
    // Phone2, skype and email come from Jan's extra record, not from his brother record.
    EXPECT_EQ(jan.phone2, "06-11112222");
    EXPECT_EQ(jan.skype, "jan.b");
    EXPECT_EQ(jan.email, "jan@example.org");
    EXPECT_TRUE(testBit(jan.talks, 4));
    EXPECT_EQ(jan.flags, 1);
    EXPECT_EQ(jan.roles, kOutgoingDuty);
    EXPECT_EQ(jan.weeks[0], today + 3);
    EXPECT_EQ(jan.weeks[1], today + 5);
    EXPECT_EQ(jan.weeks[2], 0);

    // Kees keeps his own roles and gains kTalkCoordinatorBit because Assen names him talk
    // coordinator; he is third because Visser sorts after Dijk.
    EXPECT_EQ(records[3].roles, kOutgoingDuty | 0x04 | PackageRecord::kTalkCoordinatorBit);
    EXPECT_TRUE(testBit(records[3].talks, 6));
    // The elder coordinator goes without a talk set.
    EXPECT_EQ(records[2].roles, PackageRecord::kElderCoordinatorBit);
    EXPECT_EQ(countBits(records[2].talks), 0);
    EXPECT_EQ(records[2].flags, 2);

    // Exactly one message reports the export, naming the file and saying it can be sent.
    ASSERT_EQ(tp.messages.shown.size(), 1u);
    EXPECT_NE(tp.messages.lastText().find("exported to file: \"Assen.c1d\""), std::string::npos);
    EXPECT_NE(tp.messages.lastText().find("Je kunt het bestand \"Assen.c1d\" verzenden"),
              std::string::npos);
}

// For another congregation no outgoing duty is needed: Piet goes for his talks, Klaas as
// secretary, and Henk, with neither, stays out.
TEST_F(PackageExportTest, OtherCongregationTakesEveryoneWithTalksOrOffice) {
    // Twelve unavailable weeks from today, more than the record's ten week slots.
    for (int i = 0; i < 12; ++i)
        doc->unavailability().addUnavailable(Piet, doc->todayWeek() + i, doc->todayWeek());
    ASSERT_TRUE(exportPackage(*doc, Emmen).has_value());
    const auto records = fileRecords("Emmen.c1d");
    EXPECT_EQ(names(records), (std::vector<std::string>{"Klaas Boer", "Piet Smit"}));
    ASSERT_EQ(records.size(), 3u);
    const auto& head = records[0];
    EXPECT_EQ(head.name, "Emmen");
    EXPECT_EQ(head.address1, "Hoofdstraat 5");
    EXPECT_EQ(head.address2, "7811 AA Emmen");
    EXPECT_EQ(head.phone1, "0591-111111");
    EXPECT_EQ(head.phone2, "0591-222222");
    EXPECT_EQ(head.meetingTimeOdd, "10:00");
    EXPECT_EQ(head.meetingTimeEven, "14:00");
    // The circuit goes out by name, found from Emmen's circuit id 30001 in the circuit file.
    EXPECT_EQ(head.circuitName, "Drenthe");
    EXPECT_EQ(records[2].address1, "Kerkstraat 3");
    EXPECT_EQ(records[2].phone1, "0591-333333");
    EXPECT_EQ(records[2].roles, 0x10);
    EXPECT_TRUE(testBit(records[2].talks, 19));
    // At most ten weeks travel with him.
    EXPECT_EQ(records[2].weeks[9], doc->todayWeek() + 9);
    // Klaas has no talks and goes out only as the congregation's secretary.
    EXPECT_EQ(records[1].roles, PackageRecord::kSecretaryBit);
    EXPECT_EQ(tp.messages.lastText().substr(0, 48),
              "Emmen Congregation information has been exported");
    // This message quotes the file name with its extension in capitals.
    EXPECT_NE(tp.messages.lastText().find("\"Emmen.C1D\""), std::string::npos);
}

// Hoorn is renamed "../Weg"; the file must still land in the data directory under the cleaned
// name, while the record inside keeps the name as given.
TEST_F(PackageExportTest, UnsafeCongregationNameWritesInsideTheDataDirectory) {
    auto cong = test::congregation("../Weg", Hoorn);
    // findCongregation's result minus one is used as the table index; both the stored record and
    // the table entry get the new name.
    doc->congregations().updateCongregation(doc->congregations().findCongregation(Hoorn) - 1, cong);
    doc->congregations().refreshCongregationEntry(doc->congregations().findCongregation(Hoorn) - 1,
                                                  Hoorn, cong);
    const auto written = exportPackage(*doc, Hoorn);
    ASSERT_EQ(written, std::optional<std::string>("_._Weg.c1d"));
    EXPECT_TRUE(dir.exists("_._Weg.c1d"));
    // Nothing may appear one level up, where the uncleaned path would have put the file.
    EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "Weg.c1d"));
    EXPECT_EQ(fileRecords("_._Weg.c1d").front().name, "../Weg");
    EXPECT_NE(tp.messages.lastText().find("\"_._Weg.C1D\""), std::string::npos);
}

// A directory at the target path makes the write fail; the export then returns no name and shows
// one message naming the file.
TEST_F(PackageExportTest, FileThatCannotBeWrittenIsReported) {
    // A folder where the file should go: the write fails whoever runs the test.
    std::filesystem::create_directory(dir.file("Emmen.c1d"));
    EXPECT_FALSE(exportPackage(*doc, Emmen).has_value());
    ASSERT_EQ(tp.messages.shown.size(), 1u);
    EXPECT_NE(tp.messages.lastText().find("Unable to update file: "), std::string::npos);
    EXPECT_NE(tp.messages.lastText().find("Emmen.c1d"), std::string::npos);
    // The failed write leaves the directory in place.
    EXPECT_TRUE(std::filesystem::is_directory(dir.file("Emmen.c1d")));
}

}  // namespace
}  // namespace ambon

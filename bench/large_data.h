// A large generated data directory for the benchmarks: 3,000 brothers with talk sets and
// extra records, 600 congregations, 1,000 fully planned weeks (six brothers going out in
// each), 6,000 unavailable weeks and 200 special events.
#pragma once

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "calendar/week_calendar.h"
#include "resources/string_table.h"
#include "store/amb_doc.h"
#include "store/cp1252.h"
#include "store/name_order.h"
#include "store/records.h"
#include "store/store_io.h"

namespace ambon::bench {

using namespace ambon;

// Always reports the same moment, so todayWeek() and the unavailable weeks generated from it below
// agree from run to run, whatever the real date is.
class BenchClock : public Clock {
public:
    LocalDateTime now() const override { return {2024, 3, 14, 10, 0, 0}; }
};

// A start on complete data shows no message; one that does spoils the measurement.
class CountingMessages : public Messages {
public:
    // Counts each message and answers with its default button, so start-up runs on without anyone
    // to click; BM_StartUp reads shown afterwards to see whether start-up spoke at all.
    MsgResult show(const std::string&, const std::string&, MsgButtons, MsgIcon,
                   MsgResult defaultButton) override {
        ++shown;
        return defaultButton;
    }
    int shown = 0;
};

// Ids of brothers, congregations and topics run from 1 up to these counts, and the record loops
// below use them as their bounds.
constexpr int kBrothers = 3000;
constexpr int kCongregations = 600;
constexpr int kCircuits = 50;
constexpr int kHosts = 40;
constexpr int kTopics = 24;
constexpr int kWeeks = 1000;
constexpr int kUnavailable = 6000;
constexpr int kSpecials = 200;
constexpr int kFirstWeek = 780;  // the window of 2024

// The name and place pools are picked from with rng() modulo their size, so many brothers share a
// last name and many congregations share a place.
const char* const kFirstNames[] = {
    "Jan",      "Pieter", "Kees",    "Hendrik",   "Willem", "Johannes", "Gerrit", "Cornelis",
    "Dirk",     "Jürgen", "André",   "Sébastien", "Marcel", "Ruud",     "Bram",   "Thijs",
    "Joël",     "Frans",  "Henk",    "Klaas",     "Arie",   "Teun",     "Wouter", "Jeroen",
    "Maarten",  "Sander", "Bas",     "Niels",     "Rik",    "Stefan",   "Erik",   "Mark",
    "Daan",     "Lucas",  "Sem",     "Jesse",     "Tim",    "Ruben",    "Koen",   "Joost",
    "Leendert", "Jacob",  "Abraham", "Izaäk",     "Bert",   "Harm",     "Jelle",  "Sjoerd",
    "Wim",      "Ton",    "Rob",     "Frank",     "Paul",   "Peter",    "Hans",   "Ronald",
    "Michiel",  "Gijs",   "Tobias",  "Elias"};
const char* const kLastNames[] = {
    "de Jong",         "Jansen",       "de Vries",      "van den Berg", "van Dijk",
    "Bakker",          "Janssen",      "Visser",        "Smit",         "Meijer",
    "de Boer",         "Mulder",       "de Groot",      "Bos",          "Vos",
    "Peters",          "Hendriks",     "van Leeuwen",   "Dekker",       "Brouwer",
    "de Wit",          "Dijkstra",     "Smits",         "de Graaf",     "van der Meer",
    "van der Linden",  "Kok",          "Jacobs",        "de Haan",      "Vermeulen",
    "van den Heuvel",  "van der Veen", "van den Broek", "de Bruijn",    "de Bruin",
    "van der Heijden", "Schouten",     "van Beek",      "Willems",      "van Vliet",
    "Hoekstra",        "Maas",         "Verhoeven",     "Koster",       "van Dam",
    "van der Wal",     "Prins",        "Blom",          "Huisman",      "Peeters",
    "de Jonge",        "Kuipers",      "van Veen",      "Post",         "Kuiper",
    "Veenstra",        "Kramer",       "van den Brink", "Scholten",     "van Wijk",
    "Postma",          "Martens",      "Vink",          "de Ruiter",    "Timmermans",
    "Groen",           "Gerritsen",    "Jonker",        "van Loon",     "Boer",
    "van der Velde",   "Willemsen",    "Smeets",        "de Lange",     "de Vos",
    "Bosch",           "van Dongen",   "Schipper",      "de Koning",    "van der Laan"};
const char* const kPlaces[] = {"Amsterdam", "Rotterdam",  "Utrecht",    "Eindhoven",  "Groningen",
                               "Tilburg",   "Almere",     "Breda",      "Nijmegen",   "Enschede",
                               "Haarlem",   "Arnhem",     "Zaandam",    "Amersfoort", "Apeldoorn",
                               "Zwolle",    "Leeuwarden", "Maastricht", "Delft",      "Alkmaar"};

// Appends the encoded bytes of one record to a file image; each file is built whole in memory and
// written once.
template <std::size_t N>
void append(Bytes& file, const RecordBytes<N>& record) {
    file.insert(file.end(), record.begin(), record.end());
}

// Writes the whole image in one call, replacing any file of the same name.
inline void writeFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// The remainder is at most 89999998, so the number after the "06-" prefix always has eight digits,
// from 10000000 to 99999998; each call advances the shared generator.
inline std::string phone(std::mt19937& rng) {
    return "06-" + std::to_string(10000000 + rng() % 89999999);
}

// The data directory, written once with the record codecs and removed at exit.
class LargeDataDir {
public:
    // Writes every data file from one generator with a fixed seed, so the content is the same on
    // each run; any change to the order or number of draws shifts every value drawn after it. The
    // folder name carries the process id so processes running side by side get their own folder,
    // and it is cleared first in case an earlier process with the same id left one behind.
    LargeDataDir() {
        dir_ =
            std::filesystem::temp_directory_path() / ("ambon-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        std::mt19937 rng(2024);
        // Inclusive on both ends: pick(1, 240) takes the remainder of 240 and yields 1 to 240.
        auto pick = [&](int lo, int hi) { return lo + static_cast<int>(rng() % (hi - lo + 1)); };

        // The speaker file begins with 256 zero bytes before its first record, as the congregation
        // file does; the extra file and the others start with their first record.
        Bytes speakers(256, 0), extra;
        int extraNo = 0;
        for (int id = 1; id <= kBrothers; ++id) {
            BrotherRecord b;
            b.brotherId = static_cast<std::int16_t>(id);
            b.firstName = kFirstNames[rng() % std::size(kFirstNames)];
            b.lastName = kLastNames[rng() % std::size(kLastNames)];
            b.address1 = "Kerkstraat " + std::to_string(pick(1, 240));
            b.address2 =
                std::to_string(pick(1000, 9999)) + " AB " + kPlaces[rng() % std::size(kPlaces)];
            b.phone = phone(rng);
            // Between 5 and 40 draws of a talk bit from 0 to 229; a bit drawn twice is set once,
            // so a brother can end up with fewer talks than draws.
            for (int t = pick(5, 40); t > 0; --t) setBit(b.talks, pick(0, 229), true);
            // The low value is 0, 1 or 2; 0x20 is added when pick(0, 20) gives 0, about one
            // brother in 21.
            b.flags = static_cast<std::uint8_t>(pick(0, 2) | (pick(0, 20) == 0 ? 0x20 : 0));
            // Bits 1, 2 and 4 are each set for about half the brothers, independently of one
            // another.
            b.roles =
                static_cast<std::uint8_t>(pick(0, 1) << 1 | pick(0, 1) << 2 | pick(0, 1) << 4);
            b.congId = static_cast<std::int16_t>(pick(1, kCongregations));
            // About two brothers in three get an extra record.
            if (pick(0, 2) != 0) {
                BrotherExtraRecord x;
                x.brotherId = b.brotherId;
                x.mobile = phone(rng);
                x.skype = "skype." + std::to_string(id);
                x.email = "broeder" + std::to_string(id) + "@example.nl";
                x.remark = pick(0, 3) == 0 ? "Alleen op zondag" : "";
                append(extra, x.encode());
                // extraNo counts extra records from 1 in the order they are appended, so it is the
                // record's position in the extra file plus one.
                b.extraNo = static_cast<std::uint16_t>(++extraNo);
            }
            append(speakers, b.encode());
        }
        writeFile(dir_ / files::speakers(), speakers);
        writeFile(dir_ / files::extra(), extra);

        Bytes congs(256, 0);
        for (int id = 1; id <= kCongregations; ++id) {
            CongregationRecord c;
            c.congId = static_cast<std::int16_t>(id);
            // For id 3 the suffix is "Noord 3", for id 4 "Zuid 4", for id 5 "Oost 5", so names
            // stay distinct even when the place repeats.
            c.name = std::string(kPlaces[rng() % std::size(kPlaces)]) + "-" +
                     (id % 3 == 0   ? "Noord"
                      : id % 3 == 1 ? "Zuid"
                                    : "Oost") +
                     " " + std::to_string(id);
            c.hallAddress1 = "Koninkrijkszaal, Dorpsweg " + std::to_string(pick(1, 99));
            // The second hall line reuses the first 12 characters of the name just built.
            c.hallAddress2 = std::to_string(pick(1000, 9999)) + " CD " + c.name.substr(0, 12);
            c.phone1 = phone(rng);
            c.phone2 = phone(rng);
            c.meetingTimeOdd = "10:00";
            c.meetingTimeEven = "13:30";
            // Circuit ids 30001 to 30050 are the ids the circuit file below is written with, so
            // each congregation points at a circuit that exists.
            c.circuitId = static_cast<std::int16_t>(30000 + pick(1, kCircuits));
            // The three officers are drawn from all brothers, not only from this congregation.
            c.elderCoordinatorId = static_cast<std::int16_t>(pick(1, kBrothers));
            c.secretaryId = static_cast<std::int16_t>(pick(1, kBrothers));
            c.talkCoordinatorId = static_cast<std::int16_t>(pick(1, kBrothers));
            c.mapFile = "kaart" + std::to_string(id) + ".jpg";
            c.meetingDayOdd = static_cast<std::uint8_t>(pick(0, 6));
            c.meetingDayEven = static_cast<std::uint8_t>(pick(0, 6));
            append(congs, c.encode());
        }
        writeFile(dir_ / files::congs(), congs);

        // Circuits and hosts share one record layout: ids count up from 30001, names join the
        // prefix, a drawn last name and the running number.
        for (auto [name, count, prefix] : {std::tuple{files::circuits(), kCircuits, "Kring "},
                                           std::tuple{files::hosts(), kHosts, "Familie "}}) {
            Bytes file;
            for (int i = 1; i <= count; ++i) {
                NamedIdRecord r;
                r.id = static_cast<std::uint16_t>(30000 + i);
                r.name = prefix + std::string(kLastNames[rng() % std::size(kLastNames)]) + " " +
                         std::to_string(i);
                append(file, r.encode());
            }
            writeFile(dir_ / name, file);
        }

        Bytes talks;
        for (int t = 1; t <= 256; ++t) {
            TalkRecord r;
            r.talkNo = static_cast<std::uint16_t>(t);
            r.title = std::string(stringText(400 + t));
            // Talks up to 230 show their number; beyond that a text form: talk 231 becomes "S-31"
            // and talk 256 "S-56".
            r.numberText = t <= 230 ? std::to_string(t) : "S-" + std::to_string(t - 200);
            r.topicNos[0] = static_cast<std::uint16_t>(pick(1, kTopics));
            // The second topic may be 0, unlike the first, which is always from 1 to kTopics.
            r.topicNos[1] = static_cast<std::uint16_t>(pick(0, kTopics));
            append(talks, r.encode());
        }
        writeFile(dir_ / files::talks(), talks);
        Bytes topics;
        for (int i = 1; i <= kTopics; ++i) {
            TopicRecord r;
            r.topicNo = static_cast<std::uint16_t>(i);
            // The first ten topics take their names from the string table; the rest are numbered.
            r.name = i <= 10 ? std::string(stringText(700 + i)) : "Onderwerp " + std::to_string(i);
            append(topics, r.encode());
        }
        writeFile(dir_ / files::topics(), topics);

        Bytes history;
        for (int i = 0; i < kWeeks; ++i) {
            WeekRecord w;
            // Weeks are numbered from kFirstWeek + 1, so the 1,000 records cover weeks 781 to
            // 1780.
            w.week = static_cast<std::uint16_t>(kFirstWeek + i + 1);
            w.speakerId = static_cast<std::int16_t>(pick(1, kBrothers));
            w.talkNo = static_cast<std::uint16_t>(pick(1, 256));
            w.speakerCongId = static_cast<std::int16_t>(pick(1, kCongregations));
            // The asked, confirmed and reminded stamps lie 8, 6 and 1 weeks before the week
            // itself.
            w.askedStamp = static_cast<std::int16_t>(w.week - 8);
            w.confirmedStamp = static_cast<std::int16_t>(w.week - 6);
            w.remindedStamp = static_cast<std::int16_t>(w.week - 1);
            w.chairmanId = static_cast<std::int16_t>(pick(1, kBrothers));
            w.readerId = static_cast<std::int16_t>(pick(1, kBrothers));
            w.hostId = static_cast<std::int16_t>(30000 + pick(1, kHosts));
            // Every week is in use and allows a chairman, hospitality and a reader, matching the
            // chairman, reader and host drawn just above.
            w.flags = static_cast<std::uint16_t>(WeekRecord::kInUse | WeekRecord::kAllowChairman |
                                                 WeekRecord::kAllowHospitality |
                                                 WeekRecord::kAllowReader);
            // Every outgoing slot gets a speaker, congregation and talk, so each week has
            // kOutSlots brothers going out.
            for (std::size_t k = 0; k < WeekRecord::kOutSlots; ++k) {
                w.outSpeakerId[k] = static_cast<std::int16_t>(pick(1, kBrothers));
                w.outCongId[k] = static_cast<std::int16_t>(pick(1, kCongregations));
                w.outTalkNo[k] = static_cast<std::uint16_t>(pick(1, 256));
            }
            append(history, w.encode());
        }
        writeFile(dir_ / files::history(), history);

        // Today comes from the same fixed clock the benchmarks give CAmbDoc, so the unavailable
        // weeks fall in the 151 weeks starting at that week.
        const int today = weekOfDate(todayCode(BenchClock()));
        Bytes blackout;
        for (int i = 0; i < kUnavailable; ++i) {
            UnavailableRecord u;
            u.brotherId = static_cast<std::int16_t>(pick(1, kBrothers));
            // Brother and week are drawn independently, so a brother can be unavailable in the
            // same week more than once.
            u.week = static_cast<std::uint16_t>(today + pick(0, 150));
            append(blackout, u.encode());
        }
        writeFile(dir_ / files::blackout(), blackout);

        Bytes specials;
        for (int i = 0; i < kSpecials; ++i) {
            SpecialEventRecord e;
            // Specials fall on every fifth week from kFirstWeek + 2: i = 0 gives 782 and i = 199
            // gives 1777.
            e.weekIndex = static_cast<std::uint16_t>(kFirstWeek + 5 * i + 2);
            // Every third event, starting with the first, is an assembly; the others are circuit
            // visits.
            e.eventFlags = i % 3 == 0 ? WeekRecord::kAssembly : WeekRecord::kCircuitVisit;
            e.who = i % 3 == 0 ? "Kringvergadering" : "Broeder " + std::string(kLastNames[i % 20]);
            // i stays below 200 here, so the title strings run from 401 to 600.
            e.talkTitle = std::string(stringText(401 + i % 200));
            append(specials, e.encode());
        }
        writeFile(dir_ / files::specials(), specials);

        WishList wish;
        // 40 draws for wanted talks and 10 for high ones; repeats, and overlap between the two
        // sets, are possible.
        for (int t = 0; t < 40; ++t) setBit(wish.wanted, pick(0, 229), true);
        for (int t = 0; t < 10; ++t) setBit(wish.high, pick(0, 229), true);
        Bytes wishFile;
        append(wishFile, wish.encode());
        writeFile(dir_ / files::wishlist(), wishFile);

        // The settings file is plain text in two sections with CRLF line ends, written directly
        // rather than through the record codecs.
        std::ofstream(dir_ / files::settings(), std::ios::binary)
            << "[Congregation]\r\nNumber=17\r\n[Gemeente]\r\nLezing inclusief=1\r\n";
    }
    // The error_code overload keeps a failed removal at program exit from throwing.
    ~LargeDataDir() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& path() const { return dir_; }

private:
    std::filesystem::path dir_;
};

// Built on the first call (a function-local static is initialised once, even with threads) and
// destroyed at program exit, which removes the folder; every benchmark in the process reads the
// same directory.
inline const LargeDataDir& dataDir() {
    static const LargeDataDir dir;
    return dir;
}

}  // namespace ambon::bench

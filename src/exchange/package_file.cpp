// Congregation packages: the record codec, reading a package file and the export.
#include "exchange/package_file.h"

#include <algorithm>

#include "calendar/text_services.h"
#include "resources/string_table.h"
#include "store/field_codec.h"

namespace ambon {

// Copies the input into a zeroed 384-byte buffer first, so a short span reads as zeros past its
// end and a longer one is cut at kSize. Every field is then read from that buffer.
PackageRecord PackageRecord::decode(std::span<const std::uint8_t> bytes) {
    RecordBytes<kSize> raw{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), kSize), raw.begin());
    std::span<const std::uint8_t> b(raw);
    PackageRecord r;
    r.name = getText(b, 0, 50);
    r.lastName = getText(b, 50, 20);
    r.address1 = getText(b, 70, 41);
    r.address2 = getText(b, 111, 41);
    r.phone1 = getText(b, 152, 16);
    r.phone2 = getText(b, 168, 16);
    r.skype = getText(b, 184, 16);
    r.email = getText(b, 200, 48);
    // The talk set is taken as raw bytes starting at offset 248, in the same layout it has in
    // memory.
    std::copy_n(b.begin() + 248, r.talks.size(), r.talks.begin());
    r.flags = b[312];
    r.roles = b[313];
    r.meetingTimeOdd = getText(b, 314, 10);
    r.meetingTimeEven = getText(b, 324, 10);
    r.circuitName = getText(b, 334, 30);
    // The ten week numbers fill the last 20 bytes, 364 up to 383, which ends exactly at kSize.
    for (int i = 0; i < kWeeks; ++i)
        r.weeks[static_cast<std::size_t>(i)] = getU16(b, 364 + 2 * static_cast<std::size_t>(i));
    return r;
}

RecordBytes<PackageRecord::kSize> PackageRecord::encode() const {
    // out starts zeroed, so every byte that no field covers is zero in the written record.
    RecordBytes<kSize> out{};
    std::span<std::uint8_t> b(out);
    putText(b, 0, 50, name);
    putText(b, 50, 20, lastName);
    putText(b, 70, 41, address1);
    putText(b, 111, 41, address2);
    putText(b, 152, 16, phone1);
    putText(b, 168, 16, phone2);
    putText(b, 184, 16, skype);
    putText(b, 200, 48, email);
    std::copy(talks.begin(), talks.end(), b.begin() + 248);
    b[312] = flags;
    b[313] = roles;
    putText(b, 314, 10, meetingTimeOdd);
    putText(b, 324, 10, meetingTimeEven);
    putText(b, 334, 30, circuitName);
    for (int i = 0; i < kWeeks; ++i)
        putU16(b, 364 + 2 * static_cast<std::size_t>(i), weeks[static_cast<std::size_t>(i)]);
    return out;
}

// A file of 768 bytes gives two records, the congregation and one brother. A file of 383 or 770
// bytes gives nothing.
std::optional<std::vector<PackageRecord>> parsePackage(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < PackageRecord::kSize || bytes.size() % PackageRecord::kSize != 0)
        return std::nullopt;
    std::vector<PackageRecord> records;
    records.reserve(bytes.size() / PackageRecord::kSize);
    for (std::size_t at = 0; at < bytes.size(); at += PackageRecord::kSize)
        records.push_back(PackageRecord::decode(bytes.subspan(at, PackageRecord::kSize)));
    return records;
}

// For example, "Oost/West: Noord" becomes "Oost_West_ Noord.c1d", and ".Zuid" becomes "_Zuid.c1d"
// so the file does not start with a dot.
std::string packageFileName(const std::string& congregationName) {
    std::string base = congregationName;
    for (char& c : base) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes of 0x80 and up are parts of UTF-8 characters and stay as they are.
        const bool control = u < 0x20 || u == 0x7F;
        if (control || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) c = '_';
    }
    if (!base.empty() && base.front() == '.') base.front() = '_';
    return base + ".c1d";
}

namespace {

std::uint8_t officeBits(const CongregationRecord& cong, std::int16_t brotherId) {
    std::uint8_t bits = 0;
    // A brother id of 0 never counts as holding an office, so office fields that hold 0 give no
    // bits.
    if (brotherId == 0) return 0;
    if (cong.elderCoordinatorId == brotherId) bits |= PackageRecord::kElderCoordinatorBit;
    if (cong.talkCoordinatorId == brotherId) bits |= PackageRecord::kTalkCoordinatorBit;
    if (cong.secretaryId == brotherId) bits |= PackageRecord::kSecretaryBit;
    return bits;
}

// Local duty bit 1 of a brother of the own congregation: he goes out to give talks.
constexpr std::uint8_t kOutgoingDuty = 1 << 1;

}  // namespace

std::vector<PackageRecord> buildPackage(const CAmbDoc& doc, std::int16_t congId) {
    // Record 0 is always present. It stays default-built when no congregation has congId.
    std::vector<PackageRecord> records(1);
    CongregationRecord cong;
    const std::size_t found = doc.congregations().findCongregation(congId);
    if (found != 0) {
        doc.congregations().readCongregation(found - 1, cong);
        PackageRecord& head = records.front();
        head.name = cong.name;
        head.address1 = cong.hallAddress1;
        head.address2 = cong.hallAddress2;
        head.phone1 = cong.phone1;
        head.phone2 = cong.phone2;
        head.meetingTimeOdd = cong.meetingTimeOdd;
        head.meetingTimeEven = cong.meetingTimeEven;
        const std::size_t circuit = doc.circuits().find(static_cast<std::uint16_t>(cong.circuitId));
        if (circuit != 0) head.circuitName = doc.circuits().name(circuit - 1);
    }
    // For the own congregation only outgoing, non-suspended speakers and office holders go in. For
    // any other congregation, every brother with talks or an office goes in.
    const bool home = congId != 0 && congId == doc.homeCongId();
    const auto& brothers = doc.brothers();
    for (std::size_t i = 0; i < brothers.count(); ++i) {
        const BrotherEntry& e = brothers.entry(i);
        if (e.congId != congId) continue;
        const std::uint8_t offices = officeBits(cong, e.brotherId);
        // A brother with no talks and no office is left out before his record is even read.
        if (countBits(e.talks) == 0 && offices == 0) continue;
        BrotherRecord b;
        if (brothers.readBrother(i, b) == 0) continue;
        const bool outgoing = !b.suspended() && (b.roles & kOutgoingDuty) != 0;
        if (home && !outgoing && offices == 0) continue;

        PackageRecord r;
        r.name = b.firstName;
        r.lastName = b.lastName;
        r.address1 = b.address1;
        r.address2 = b.address2;
        r.phone1 = b.phone;
        BrotherExtraRecord extra;
        if (brothers.readExtra(b.extraNo, b.brotherId, extra)) {
            r.phone2 = extra.mobile;
            r.skype = extra.skype;
            r.email = extra.email;
        }
        // An office holder of the own congregation who does not go out is sent without talks.
        if (!home || outgoing) r.talks = b.talks;
        r.flags = b.flags;
        // Bits 0-4 keep his own roles and bits 5-7 carry his offices. A talk coordinator with
        // roles 0x03 goes out as 0x43.
        r.roles = static_cast<std::uint8_t>((b.roles & PackageRecord::kOwnRolesMask) | offices);
        const auto weeks =
            doc.unavailability().unavailableWeeks(b.brotherId, PackageRecord::kWeeks);
        // At most kWeeks unavailable weeks travel with him. The loop stops at the shorter of the
        // two lists, and unused slots stay 0, which means no week.
        for (std::size_t k = 0; k < weeks.size() && k < r.weeks.size(); ++k)
            r.weeks[k] = static_cast<std::uint16_t>(weeks[k]);
        records.push_back(std::move(r));
    }
    return records;
}

std::optional<std::string> exportPackage(const CAmbDoc& doc, std::int16_t congId) {
    const std::size_t found = doc.congregations().findCongregation(congId);
    const std::string congName =
        found != 0 ? doc.congregations().entry(found - 1).name : std::string();
    // The file is named after the congregation as its entry spells it. An unknown congId gives an
    // empty name.
    const std::string fileName = packageFileName(congName);

    std::vector<std::uint8_t> bytes;
    for (const auto& r : buildPackage(doc, congId)) {
        const auto one = r.encode();
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    // writeWhole stores all records at once in the data folder. On failure the error is reported
    // and nothing is returned.
    if (!doc.dataDir().writeWhole(fileName, bytes)) {
        doc.reportWriteError(fileName);
        return std::nullopt;
    }

    std::string text;
    // The own congregation's export shows two texts joined together. Any other export shows one
    // text, filled with the file name without its extension: "Noord.c1d" gives "Noord".
    if (congId != 0 && congId == doc.homeCongId()) {
        text = fillText(std::string(stringText(1150)), fileName) +
               fillText(std::string(stringText(1298)), fileName);
    } else {
        // The message names the file as "%1.C1D": the name the file really got.
        text = fillText(std::string(stringText(1293)),
                        fileName.substr(0, fileName.size() - std::string_view(".c1d").size()));
    }
    doc.messages().ok(text, MsgIcon::Information);
    return fileName;
}

}  // namespace ambon

// Congregation packages (".c1d"): one congregation's details and its speakers and office
// holders, as coordinators send them to each other. A package is a row of 384-byte
// records without any header: record 0 the congregation, records 1 and up its brothers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "calendar/bits.h"
#include "store/amb_doc.h"
#include "store/records.h"

namespace ambon {

// One record of a package. Record 0 uses name (the congregation), the address lines, the
// two telephones, the meeting times and the circuit name; a brother record uses name as
// his first name and every field up to roles, and the weeks. Bytes no field covers are
// zero in every record written.
struct PackageRecord {
    static constexpr std::size_t kSize = 384;
    static constexpr int kWeeks = 10;
    // Bits of roles beyond the brother's own roles (bits 0-4): the offices he holds in the
    // exported congregation.
    static constexpr std::uint8_t kOwnRolesMask = 0x1F;
    static constexpr std::uint8_t kElderCoordinatorBit = 0x20;
    static constexpr std::uint8_t kTalkCoordinatorBit = 0x40;
    static constexpr std::uint8_t kSecretaryBit = 0x80;

    std::string name;                           // char[50] at 0: congregation name, or first name
    std::string lastName;                       // char[20] at 50
    std::string address1;                       // char[41] at 70
    std::string address2;                       // char[41] at 111
    std::string phone1;                         // char[16] at 152: first telephone, or telephone
    std::string phone2;                         // char[16] at 168: second telephone, or mobile
    std::string skype;                          // char[16] at 184
    std::string email;                          // char[48] at 200
    TalkSet talks{};                            // u8[32] at 248
    std::uint8_t flags = 0;                     // at 312
    std::uint8_t roles = 0;                     // at 313
    std::string meetingTimeOdd;                 // char[10] at 314
    std::string meetingTimeEven;                // char[10] at 324
    std::string circuitName;                    // char[30] at 334
    std::array<std::uint16_t, kWeeks> weeks{};  // u16[10] at 364, 0 = none

    // Short input is zero-filled.
    static PackageRecord decode(std::span<const std::uint8_t> bytes);
    RecordBytes<kSize> encode() const;
};

// The records of a package file's bytes. Nothing when the bytes cannot be a package:
// empty, shorter than one record, or not a whole number of records.
std::optional<std::vector<PackageRecord>> parsePackage(std::span<const std::uint8_t> bytes);

// The file name of a congregation's package: its name followed by ".c1d", with every
// character that has no place in a file name (path separators, control characters, the
// characters Windows refuses, a leading dot) replaced by "_".
std::string packageFileName(const std::string& congregationName);

// The package of a congregation as the export builds it: record 0 and the brothers
// taken, in brother-table order.
std::vector<PackageRecord> buildPackage(const CAmbDoc& doc, std::int16_t congId);

// Writes the package of the congregation into the data directory (the whole file at
// once, so a failure leaves no half file) and reports it, or reports that the file
// could not be written. Returns the file name when it was written.
std::optional<std::string> exportPackage(const CAmbDoc& doc, std::int16_t congId);

}  // namespace ambon

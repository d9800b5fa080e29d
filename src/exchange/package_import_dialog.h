// The package import screen (dialog 182, command 32876): shows the congregation and the
// brothers of a package, lets the user choose the brothers and the circuit, and merges
// them into the brother and congregation files. Brothers found by name anywhere are
// overwritten and moved into the congregation; brothers of the congregation that the
// package no longer names lose their congregation. Nobody is deleted.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "exchange/package_file.h"
#include "platform/dialog_view.h"
#include "platform/platform.h"
#include "store/amb_doc.h"

namespace ambon {

class PackageImportDialog : public ScreenModel {
public:
    enum Ctl : int {
        Name = 244,
        Brothers = 1137,
        Circuit = 1144,
        CircuitMissing = 1145,
        Exists = 1143,
        SelectedCount = 1138,
        Duplicates = 1139,
        ClickOk = 1141,
        NewCount = 1140,
        DetachGroup = 1150,
        DetachCount = 1149,
        Detached = 1037,
        Ok = 1,
        Cancel = 2,
    };

    // The longest name box 244 takes.
    static constexpr std::size_t kNameLength = 48;

    struct View {
        std::string caption;
        ControlView name;
        ListView brothers;
        ControlView circuit, circuitMissing, exists, selectedCount, duplicates, clickOk, newCount;
        ControlView detachGroup, detachCount;
        ListView detached;
        ControlView ok, cancel;
    };

    // The records of a package file (read whole); the path names it in the caption.
    PackageImportDialog(CAmbDoc& doc, Platform& platform, std::string path,
                        std::vector<PackageRecord> records);

    // Reads and checks a package file. Nothing, after a message that says why, when the
    // file cannot be read or is no package: too short, not made of whole records, or
    // without a congregation name or with a brother without a name.
    static std::optional<std::vector<PackageRecord>> readPackage(const CAmbDoc& doc,
                                                                 const std::string& path);
    // The same check over bytes: empty text when they are a package, else the reason.
    static std::string packageProblem(std::span<const std::uint8_t> bytes);

    View view() const;

    // Text box 244.
    void setName(const std::string& name);
    // The selected rows of list 1137.
    void selectRows(std::vector<int> rows);
    // Button 1144: the circuits list in choose mode.
    void pressCircuit();
    void ok();
    void cancel() { closeCancel(); }

    // After an import: whether it ran.
    bool imported() const { return imported_; }
    std::uint16_t circuitId() const { return circuitId_; }

private:
    // Table index of the existing brother with these names, kNoBrother when none.
    std::size_t findByNames(const std::string& first, const std::string& last) const;
    void lookUpCongregation();
    void collectDetached();
    int selectedMatched() const;
    // Importing the own congregation's package detaches the brothers it leaves out: the
    // user is asked first (default No). True to go on.
    bool homeImportAgreed();
    void runImport();

    CAmbDoc& doc_;
    Platform& platform_;
    std::string path_;
    std::vector<PackageRecord> records_;
    std::string name_;
    // Table index + 1 of the existing congregation of that name, 0 when none.
    std::size_t match_ = 0;
    std::vector<std::string> rows_;
    std::vector<bool> matched_;
    std::vector<int> selected_;
    // brotherIds of the congregation's brothers the package does not name.
    std::vector<std::int16_t> detached_;
    std::uint16_t circuitId_ = 0;
    bool applyPending_ = false;
    bool imported_ = false;
};

}  // namespace ambon

// Availability rules of commands and panel buttons.
#include "shell/command_rules.h"

#include "shell/command_ids.h"

namespace ambon {

namespace {

// The home congregation has at least one brother.
bool homeHasBrother(const CAmbDoc& doc) {
    // A home id of 0 means none is chosen. Otherwise the scan stops at the first brother of the
    // home congregation.
    if (doc.homeCongId() == 0) return false;
    for (const auto& b : doc.brothers().entries())
        if (b.congId == doc.homeCongId()) return true;
    return false;
}

// What is missing when there is no own congregation to work for.
std::string noHomeCongregation(const CAmbDoc& doc) {
    // Below two congregations, OwnCongregation is also disabled, so the message sends the user to
    // add congregations first.
    if (doc.congregations().count() < 2)
        return "Er is nog geen eigen gemeente gekozen.\n\nVoeg eerst de gemeenten toe (Bewerk, "
               "Gemeenten) en kies daarna je eigen gemeente (Bewerk, Eigen Gemeente).";
    return "Er is nog geen eigen gemeente gekozen.\n\nKies eerst je eigen gemeente (Bewerk, "
           "Eigen Gemeente).";
}

// The id must be set and also be found in the table; findCongregation yields a one-based position,
// so 0 means absent.
bool homeChosen(const CAmbDoc& doc) {
    return doc.homeCongId() != 0 &&
           doc.congregations().findCongregation(static_cast<std::int16_t>(doc.homeCongId())) != 0;
}

}  // namespace

std::string missingForCommand(const CAmbDoc& doc, int command) {
    switch (command) {
        // The brother-less message is reached only when the home congregation exists in the table;
        // a missing or unknown one gets the no-home text instead.
        case cmd::Chairman: {
            if (homeHasBrother(doc)) return {};
            if (!homeChosen(doc)) return noHomeCongregation(doc);
            const std::size_t home =
                doc.congregations().findCongregation(static_cast<std::int16_t>(doc.homeCongId()));
            // findCongregation's one-based position minus 1 is the entry index.
            return "Je eigen gemeente " + doc.congregations().entry(home - 1).name +
                   " heeft nog geen broeders, dus er is niemand om als voorzitter in te "
                   "plannen.\n\nVoeg de broeders eerst toe (Bewerk, Broeders).";
        }
        case cmd::EditHistory:
            // Only a nonzero home id is required here, the same test panelRuleAllows makes for the
            // panel button.
            return doc.homeCongId() == 0 ? noHomeCongregation(doc) : std::string();
        default:
            return {};
    }
}

bool commandRuleAllows(const CAmbDoc& doc, const CAmbView& view, int command) {
    const bool document = view.mode() == ViewMode::Document;
    switch (command) {
        case cmd::Print:
        case cmd::PrintPreview:
        case cmd::SavePdf:
        case cmd::ReturnToPanel:
            // Printing, preview, PDF and return to the panel need a shown document; Restore is
            // offered only while none is shown.
            return document;
        case cmd::Restore:
            return !document;
        case cmd::ExportPackage:
            // Export needs at least two brothers and at least two congregations.
            return doc.brothers().count() >= 2 && doc.congregations().count() >= 2;
        case cmd::OwnCongregation:
            return doc.congregations().count() >= 2;
        case cmd::GuestLetter:
            return doc.homeCongId() != 0;
        case cmd::Chairman:
            return homeHasBrother(doc);
        case cmd::Hospitality:
            return doc.settings().planHospitality != 0;
        case cmd::Readers:
        case cmd::ReaderList:
            return doc.settings().planReaders != 0;
        default:
            return true;
    }
}

// Panel rules are separate from command rules. isPanelButtonEnabled applies these and then asks
// only that the button's command has a route.
bool panelRuleAllows(const CAmbDoc& doc, int buttonId) {
    switch (buttonId) {
        case panel::Hospitality:
            return doc.settings().planHospitality != 0;
        case panel::Readers:
            return doc.settings().planReaders != 0;
        case panel::OwnCongregation:
            return doc.congregations().count() > 1;
        case panel::EditHistory:
            return doc.homeCongId() != 0;
        default:
            return true;
    }
}

}  // namespace ambon

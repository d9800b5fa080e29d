// Menu, toolbar and command panel layout.
#include "shell/main_menu.h"

#include "resources/string_table.h"
#include "shell/command_ids.h"

namespace ambon {

// Rebuilds the whole menu bar on each call and returns it by value. Entries carry only a command
// id and a label; whether an item is enabled and what it does are decided elsewhere by that id.
// The same ids reappear in the toolbar and the panel, so each command shares its state wherever it
// is shown. "&Voorkeur" is the only item placed directly on the bar, and "Backup and Herstel" is
// the only submenu nested inside another.
std::vector<MenuEntry> mainMenu() {
    using M = MenuEntry;
    return {
        M::submenu("&File",
                   {M::item(cmd::Print, "Afdrukken...\tCtrl+P"),
                    M::item(cmd::PrintPreview, "Afdrukvoorbeeld"),
                    M::item(cmd::SavePdf, "Opslaan als PDF..."),
                    M::item(cmd::PrinterSetup, "P&rinter Setup..."), M::separator(),
                    M::item(cmd::ExportPackage, "Maak &Export Pakket (.c1d)"),
                    M::item(cmd::ImportPackage, "&Importeer Gemeente Pakket (.c1d)"),
                    M::item(cmd::ExportCalendar, "Exporteer agenda (.ics)..."), M::separator(),
                    M::submenu("&Backup and Herstel",
                               {M::item(cmd::Backup, "Backup"), M::item(cmd::Restore, "Herstel"),
                                M::item(cmd::AutoBackup, "Automatische backup...")}),
                    M::separator(), M::item(cmd::ReturnToPanel, "Keer Terug"),
                    M::item(cmd::Close, "Sluiten")}),
        M::submenu("&Bewerk",
                   {M::item(cmd::Congregations, "Gemeenten"), M::item(cmd::Brothers, "Broeders"),
                    M::item(cmd::OwnCongregation, "Eigen Gemeente"),
                    M::item(cmd::WishList, "Wensenlijst"), M::item(cmd::Circuits, "Kringen"),
                    M::item(cmd::Talks, "Lezingen"), M::item(cmd::EditHistory, "Geschiedenis"),
                    M::item(cmd::Availability, "Beschikbaarheid")}),
        M::submenu(
            "&Planning",
            {M::item(cmd::Overview, "Overzicht"), M::item(cmd::LocalTalks, "Plaatselijke Lezingen"),
             M::item(cmd::Chairman, "Voorzitter"), M::item(cmd::Hospitality, "Gastgezinnen"),
             M::item(cmd::Readers, "Lezers"), M::item(cmd::Outgoing, "Uitzendsprekers")}),
        M::submenu("Be&kijk",
                   {M::item(cmd::ViewSchedule, "Planning"), M::separator(),
                    M::item(cmd::SpeakerTalks, "Spreker - Lezingen"),
                    M::item(cmd::TalkSpeakers, "Lezing - Sprekers"),
                    M::item(cmd::SpeakerHistory, "Spreker Geschiedenis"),
                    M::item(cmd::TalkHistory, "Lezing Geschiedenis"),
                    M::item(cmd::OutgoingHistory, "Uitzendsprekers Geschiedenis"),
                    M::item(cmd::TalkYears, "Lezingen Jaaroverzicht"),
                    M::item(cmd::ViewWishList, "Wensenlijst"), M::separator(),
                    M::submenu("Toewijzingen Lijst",
                               {M::item(cmd::OutgoingNote, "Uitzendsprekers Notitie"),
                                M::item(cmd::GuestLetter, "Brief Gastspreker"),
                                M::item(cmd::ExchangeList, "Sprekers uitwissellijst"),
                                M::item(cmd::LocalAssignments, "Toewijzing Plaatselijke Broeder"),
                                M::item(cmd::GuestPhoneList, "Gastsprekers Bellijst"),
                                M::item(cmd::OutgoingPhoneList, "Uitzendspreker Bellijst")}),
                    M::separator(), M::item(cmd::ReaderList, "Wachttoren Lezer"),
                    M::item(cmd::LocalWorksheet, "Plaatselijke Sprekers Werkblad"),
                    M::item(cmd::LocalSpeakers, "Plaatselijke Sprekers"),
                    M::item(cmd::TalkCoordinators, "Lezing Coordinators")}),
        M::submenu("&Lettertype",
                   {M::item(cmd::FontTitle, "Titel"), M::item(cmd::FontDate, "Datum"),
                    M::item(cmd::FontTalk, "Lezing"), M::item(cmd::FontDescription, "Beschrijving"),
                    M::item(cmd::FontSpeaker, "Sprekers"), M::item(cmd::FontText, "Tekst"),
                    M::item(cmd::FontSmall, "Kleine Tekst"), M::separator(),
                    M::item(cmd::FontDefaults, "Standaard")}),
        M::item(cmd::Preferences, "&Voorkeur"),
        M::submenu("&Help",
                   {M::item(cmd::HelpContents, "Overzicht"), M::item(cmd::HelpIndex, "&Index"),
                    M::item(cmd::ContextHelp, "&Context Help"), M::separator(),
                    M::item(cmd::About, "Over Ambon...")}),
    };
}

// Three labels come from the string table rather than from literals; each is wrapped in
// std::string because MenuEntry::item takes a std::string by value. The Kleine Tekst font is
// offered only in the Lettertype menu, not in this list.
std::vector<MenuEntry> documentPopupMenu() {
    using M = MenuEntry;
    return {M::item(cmd::Preferences, std::string(stringText(32864))),
            M::item(cmd::FontTitle, "Titel Lettertype"),
            M::item(cmd::FontDate, "Datum Font"),
            M::item(cmd::FontTalk, "Lezing Font"),
            M::item(cmd::FontDescription, "Uitleg Lettertype"),
            M::item(cmd::FontSpeaker, "Spreker Lettertype"),
            M::item(cmd::FontText, std::string(stringText(1135))),
            M::item(cmd::FontDefaults, std::string(stringText(32813)))};
}

// A 0 marks a separator between button groups, so no command may use the id 0. The order here is
// the order on screen, left to right.
std::vector<int> toolbarCommands() {
    return {cmd::ReturnToPanel,
            0,
            cmd::Backup,
            0,
            cmd::Print,
            cmd::PrintPreview,
            0,
            cmd::Overview,
            cmd::LocalTalks,
            cmd::Chairman,
            cmd::Hospitality,
            cmd::Readers,
            cmd::Outgoing,
            0,
            cmd::Congregations,
            cmd::Brothers,
            cmd::Talks,
            cmd::OwnCongregation,
            cmd::WishList,
            0,
            cmd::About,
            cmd::ContextHelp};
}

// A button with a nonzero command sends that command when pressed. A button with command 0 instead
// opens its own popup list, whose labels come from the string table. The group captions keep their
// leading and trailing spaces as written.
std::vector<PanelGroup> commandPanel() {
    using M = MenuEntry;
    return {
        {" Bekijk en Schema's ",
         {
             {panel::CurrentSchedule, "Huidige Schema", cmd::ViewSchedule, {}},
             {panel::SpeakerTalks, "Spreker - Lezingen", cmd::SpeakerTalks, {}},
             {panel::TalkSpeakers, "Lezing - Sprekers", cmd::TalkSpeakers, {}},
             {panel::SpeakerNote,
              "Spreker Opmerking",
              0,
              {M::item(cmd::OutgoingNote, std::string(stringText(1281))),
               M::item(cmd::GuestLetter, std::string(stringText(1282)))}},
             {panel::AssignmentLists,
              "Toewijzingen lijst",
              0,
              {M::item(cmd::ExchangeList, std::string(stringText(1278))),
               M::item(cmd::LocalAssignments, std::string(stringText(1279))),
               M::item(cmd::GuestPhoneList, std::string(stringText(1045))),
               M::item(cmd::OutgoingPhoneList, std::string(stringText(1280)))}},
             {panel::TalkYears, "Lezingen Jaaroverzicht", cmd::TalkYears, {}},
             {panel::ViewHistory,
              "Bekijk Geschiedenis",
              0,
              {M::item(cmd::SpeakerHistory, std::string(stringText(1283))),
               M::item(cmd::TalkHistory, std::string(stringText(1284))),
               M::item(cmd::OutgoingHistory, std::string(stringText(1285)))}},
         }},
        {" Planning ",
         {
             {panel::Overview, "Overzicht", cmd::Overview, {}},
             {panel::LocalSpeakers, "Lokale Sprekers", cmd::LocalTalks, {}},
             {panel::OutgoingSpeakers, "Uitzend Sprekers", cmd::Outgoing, {}},
             {panel::Chairman, "Voorzitter", cmd::Chairman, {}},
             {panel::Hospitality, "Gastgezin", cmd::Hospitality, {}},
             {panel::Readers, "Lezers", cmd::Readers, {}},
         }},
        {" Start en Bewerken ",
         {
             {panel::Congregations, "Gemeenten", cmd::Congregations, {}},
             {panel::Brothers, "Broeders", cmd::Brothers, {}},
             {panel::OwnCongregation, "Eigen Gemeente", cmd::OwnCongregation, {}},
             {panel::WishList, "Wensen Lijst", cmd::WishList, {}},
             {panel::Circuits, "Kringen", cmd::Circuits, {}},
             {panel::Talks, "Lezingen", cmd::Talks, {}},
             {panel::EditHistory, "Bewerk Geschiedenis", cmd::EditHistory, {}},
         }},
    };
}

// Kept apart from commandPanel so the window can place it below the three groups. It sends
// cmd::Close, the same command as "Sluiten" in the File menu, so both go through the same close
// rules.
PanelButton closeProgramButton() {
    return {panel::CloseProgram, "Sluit Programma", cmd::Close, {}};
}

// The resource text is looked up by the command id and split at its first newline only. For a text
// "A\nB" the prompt is "A". When the text has no newline, the whole text is the prompt.
std::string commandPrompt(int command) {
    std::string text(stringText(command));
    auto nl = text.find('\n');
    return nl == std::string::npos ? text : text.substr(0, nl);
}

// Everything after the first newline is the tooltip, so "A\nB\nC" gives "B\nC". When the text has
// no newline, the tooltip is empty rather than a copy of the prompt.
std::string commandTooltip(int command) {
    std::string text(stringText(command));
    auto nl = text.find('\n');
    return nl == std::string::npos ? std::string() : text.substr(nl + 1);
}

}  // namespace ambon

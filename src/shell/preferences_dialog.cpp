// The preferences screen.
#include "shell/preferences_dialog.h"

#include "calendar/text_services.h"
#include "resources/string_table.h"

namespace ambon {

namespace {

// Builds a check box whose tick follows any nonzero stored value, so 1 and -1 both show as
// checked.
ControlView check(const char* text, int value) {
    ControlView c;
    c.text = text;
    c.checked = value != 0;
    return c;
}

}  // namespace

// The dialog edits working_, a copy of the document's settings, so nothing reaches the document
// until showPreferences copies working() back after OK. The margin lists start from the stored
// margins.
PreferencesDialog::PreferencesDialog(CAmbDoc& doc, ColourChooser& colours)
    : doc_(doc), colours_(colours), working_(doc.settings()) {
    topMargin_.open(working_.topMargin);
    leftMargin_.open(working_.leftMargin);
}

PreferencesDialog::View PreferencesDialog::view() const {
    View v;
    v.caption = "Voorkeuren";
    v.alternativeDate =
        check("Gebruik alternatief datum formaat ( dd mmm yy )", working_.alternativeDateFormat);
    v.planHospitality = check("Plan Gastgezin", working_.planHospitality);
    v.planReaders = check("Plan Wachttoren Lezers", working_.planReaders);
    v.meetingTimeGroup = " Meeting time change ";
    // The two year choices act as a radio pair: calendar year is ticked only when serviceYear is
    // 0, and service year for any other value.
    v.calendarYear = check("Kalenderjaar (Jan-Dec)", working_.serviceYear == 0);
    v.serviceYear = check("Dienstjaar (Sep-Aug)", working_.serviceYear);
    v.printGroup = " Geprint Schema ";
    v.showReaders = check("Inclusief Wachttoren Lezers", working_.showReaders);
    v.showReaders.visible = working_.planReaders != 0;
    v.omitTalkNumbers = check("Lezingnummer Weglaten", working_.omitTalkNumbers);
    v.omitOutgoing = check("Uitzendsprekers Weglaten", working_.omitOutgoingSpeakers);
    v.titleLabel = "Schema Titel";
    v.title = working_.title;
    // A stored style outside 0..4 is shown as style 0, and the colour button appears only for
    // style 4.
    int style = working_.bars >= 0 && working_.bars <= 4 ? working_.bars : 0;
    v.barStyle.text = barStyleText(style);
    v.barColour.text = "Color";
    v.barColour.visible = style == 4;
    v.topMarginLabel = "Marge Boven ( 100ths of an inch )";
    v.leftMarginLabel = "Marge links ( 100ths of an inch )";
    v.topMargin = topMargin_.view();
    v.leftMargin = leftMargin_.view();
    v.dateStamp = check("Print Datums", working_.dateStamp);
    v.autoCap = check("Automatisch Hoofdletters", working_.autoCap);
    const std::string& language = doc_.languageCode();
    v.autoCap.visible = language == "eng" || language == "polish";
    v.letters.text = "Letters";
    v.letters.visible = false;
    v.ok.text = "OK";
    v.cancel.text = "Annuleren";
    return v;
}

// Maps a Ctl id onto its setting. Ids without a check box, such as Title or the margins, reach
// default and change nothing.
void PreferencesDialog::setChecked(int control, bool on) {
    int value = on ? 1 : 0;
    switch (control) {
        case AlternativeDate:
            working_.alternativeDateFormat = value;
            break;
        case PlanHospitality:
            working_.planHospitality = value;
            break;
        case PlanReaders:
            working_.planReaders = value;
            break;
        // A radio button is only switched on, so the off call for the button being left is
        // ignored. The other button's on call sets serviceYear.
        case CalendarYear:
            if (on) working_.serviceYear = 0;
            break;
        case ServiceYear:
            if (on) working_.serviceYear = 1;
            break;
        case ShowReaders:
            working_.showReaders = value;
            break;
        case OmitTalkNumbers:
            working_.omitTalkNumbers = value;
            break;
        case OmitOutgoing:
            working_.omitOutgoingSpeakers = value;
            break;
        case DateStamp:
            working_.dateStamp = value;
            break;
        case AutoCap:
            working_.autoCap = value;
            break;
        default:
            break;
    }
}

// Fills string 1125 with the style's own string, 1126 + style.
std::string PreferencesDialog::barStyleText(int style) {
    if (style < 0 || style > 4) style = 0;
    return fillText(std::string(stringText(1125)), std::string(stringText(1126 + style)));
}

// Wraps after the fifth style: 4 goes to 0, and an out-of-range stored value such as 7 counts as 0
// and becomes 1.
void PreferencesDialog::pressBarStyle() {
    int style = working_.bars >= 0 && working_.bars <= 4 ? working_.bars : 0;
    working_.bars = (style + 1) % 5;
}

// When the chooser returns nothing, the previous colour stays.
void PreferencesDialog::pressBarColour() {
    if (working_.bars != 4) return;
    auto chosen = colours_.chooseColour(static_cast<std::uint32_t>(working_.barColour));
    if (chosen) working_.barColour = static_cast<int>(*chosen);
}

void PreferencesDialog::ok() {
    // Enter pressed while a margin list has the focus takes its selected number, as
    // leaving the list would.
    topMargin_.focusLost();
    leftMargin_.focusLost();
    working_.topMargin = topMargin_.value();
    working_.leftMargin = leftMargin_.value();
    // A colour only matters for the coloured style; the others keep the default grey.
    if (working_.bars != 4) working_.barColour = 0xC0C0C0;
    closeOk();
}

void PreferencesDialog::cancel() {
    closeCancel();
}

// Copies the working settings into the document only when run reports OK, then marks the data
// changed if the settings differ from the ones taken before.
bool showPreferences(CAmbDoc& doc, Screens& screens, ColourChooser& colours) {
    PreferencesDialog dialog(doc, colours);
    Settings before = doc.settings();
    if (screens.run(dialog)) doc.settings() = dialog.working();
    if (!(before == doc.settings())) doc.setDataChanged(true);
    // The settings are written after OK and after Cancel alike. The result is the document's
    // changed flag, which may already have been true before the dialog opened.
    doc.writeSettings();
    return doc.dataChanged();
}

}  // namespace ambon

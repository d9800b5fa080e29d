// When each command and panel button is available, over the data that decides it.
#include "shell/command_rules.h"

#include <gtest/gtest.h>

#include "shell/command_ids.h"
#include "support/fake_messages.h"
#include "support/fixed_clock.h"
#include "support/temp_data_dir.h"

namespace ambon {
namespace {

// A document with a chosen number of brothers and congregations, a home congregation
// (with one brother of its own when asked) and the planning flags.
struct World {
    // Fields are in brace order, so {1, 2} means one brother and two congregations and {0, 1,
    // true} adds a home congregation; the planning flags are set with designated initialisers.
    struct Shape {
        int brothers = 0;
        int congregations = 0;
        bool home = false;
        bool homeHasBrother = false;
        bool hospitality = false;
        bool readers = false;
    };

    // Members are built in declaration order, so dir, clock and messages exist before doc takes
    // clock and messages, and doc is destroyed before them.
    explicit World(Shape s) : clock(2026, 12, 11), doc(clock, messages) {
        // The document is started on the temporary directory before any congregation or brother is
        // added to it.
        doc.startUp(dir.path());
        for (int i = 0; i < s.congregations; ++i) {
            CongregationRecord c;
            // Congregations are added in order; the expected messages show that homeCongId 1 names
            // the first, Gemeente 1.
            c.name = "Gemeente " + std::to_string(i + 1);
            doc.congregations().addCongregation(c);
        }
        for (int i = 0; i < s.brothers; ++i) {
            BrotherRecord b;
            b.firstName = "Jan";
            b.lastName = "Broeder" + std::to_string(i);
            // Only the first brother belongs to the home congregation; the others keep the
            // record's default congId.
            if (i == 0 && s.homeHasBrother) b.congId = 1;
            doc.brothers().addBrother(b, {});
        }
        // Without home, homeCongId keeps its default, and the rules then treat the document as
        // having no home congregation.
        if (s.home) doc.settings().homeCongId = 1;
        doc.settings().planHospitality = s.hospitality ? 1 : 0;
        doc.settings().planReaders = s.readers ? 1 : 0;
    }

    test::TempDataDir dir;
    test::FixedClock clock;
    test::FakeMessages messages;
    CAmbDoc doc;
};

// commandRuleAllows decides menu commands from the document's counts and settings and, for
// printing, returning and restoring, from the view's mode.
TEST(CommandRules, CommandsFollowTheirData) {
    struct Case {
        const char* name;
        World::Shape shape;
        int command;
        bool inDocument;
        bool expected;
    };
    // Export needs at least two brothers and two congregations; the own-congregation command needs
    // two congregations.
    const Case cases[] = {
        {"export needs two brothers", {1, 2}, cmd::ExportPackage, false, false},
        {"export needs two congregations", {2, 1}, cmd::ExportPackage, false, false},
        {"export with two of each", {2, 2}, cmd::ExportPackage, false, true},
        {"own congregation with one congregation", {0, 1}, cmd::OwnCongregation, false, false},
        {"own congregation with two", {0, 2}, cmd::OwnCongregation, false, true},
        // The menu entry stays on; the command itself does nothing without a home
        // congregation. Only the panel button waits for one.
        {"history editor without home", {0, 1}, cmd::EditHistory, false, true},
        {"history editor with home", {0, 1, true}, cmd::EditHistory, false, true},
        {"guest letter without home", {0, 1}, cmd::GuestLetter, false, false},
        {"guest letter with home", {0, 1, true}, cmd::GuestLetter, false, true},
        {"chairman page without home brother", {1, 1, true}, cmd::Chairman, false, false},
        {"chairman page with home brother", {1, 1, true, true}, cmd::Chairman, false, true},
        {"hospitality off", {}, cmd::Hospitality, false, false},
        {"hospitality on", {.hospitality = true}, cmd::Hospitality, false, true},
        {"readers off", {}, cmd::Readers, false, false},
        {"readers on", {.readers = true}, cmd::Readers, false, true},
        {"reader list off", {}, cmd::ReaderList, false, false},
        {"reader list on", {.readers = true}, cmd::ReaderList, false, true},
        {"print in panel mode", {}, cmd::Print, false, false},
        {"print in document mode", {}, cmd::Print, true, true},
        {"preview in panel mode", {}, cmd::PrintPreview, false, false},
        {"return in panel mode", {}, cmd::ReturnToPanel, false, false},
        {"return in document mode", {}, cmd::ReturnToPanel, true, true},
        {"restore in panel mode", {}, cmd::Restore, false, true},
        {"restore in document mode", {}, cmd::Restore, true, false},
        {"congregations always", {}, cmd::Congregations, true, true},
        {"preferences always", {}, cmd::Preferences, false, true},
    };
    for (const Case& c : cases) {
        // Each case builds a fresh World, so no data carries over between cases.
        World w(c.shape);
        CAmbView view;
        // Showing a document puts the view in document mode, where Print and ReturnToPanel are
        // allowed and Restore is not.
        if (c.inDocument) view.showDocument(doc_kind::Schedule);
        EXPECT_EQ(commandRuleAllows(w.doc, view, c.command), c.expected) << c.name;
    }
}

// A command with nothing to work on says what is missing; one that can run says nothing.
TEST(CommandRules, MissingTellsWhatACommandLacks) {
    // Expected when there are no congregations at all; chooseHome is expected when congregations
    // exist but none is chosen.
    const std::string noHomeYet =
        "Er is nog geen eigen gemeente gekozen.\n\nVoeg eerst de gemeenten toe (Bewerk, "
        "Gemeenten) en kies daarna je eigen gemeente (Bewerk, Eigen Gemeente).";
    const std::string chooseHome =
        "Er is nog geen eigen gemeente gekozen.\n\nKies eerst je eigen gemeente (Bewerk, "
        "Eigen Gemeente).";
    struct Case {
        const char* name;
        World::Shape shape;
        int command;
        std::string missing;
    };
    // An empty string means nothing is missing and the command can run.
    const Case cases[] = {
        {"chairman without congregations", {}, cmd::Chairman, noHomeYet},
        {"chairman without home", {1, 2}, cmd::Chairman, chooseHome},
        {"chairman without home brother",
         {1, 2, true},
         cmd::Chairman,
         "Je eigen gemeente Gemeente 1 heeft nog geen broeders, dus er is niemand om als "
         "voorzitter in te plannen.\n\nVoeg de broeders eerst toe (Bewerk, Broeders)."},
        {"chairman with home brother", {1, 2, true, true}, cmd::Chairman, ""},
        {"history editor without home", {0, 2}, cmd::EditHistory, chooseHome},
        {"history editor with home", {0, 1, true}, cmd::EditHistory, ""},
        {"congregations", {}, cmd::Congregations, ""},
    };
    for (const Case& c : cases) {
        World w(c.shape);
        EXPECT_EQ(missingForCommand(w.doc, c.command), c.missing) << c.name;
    }
    // A home congregation that was deleted is no home congregation.
    World gone({1, 3, true});
    // Three congregations leave two after the deletion, so the expected text is chooseHome rather
    // than the one for having no congregations.
    gone.doc.deleteCongregation(0);
    EXPECT_EQ(missingForCommand(gone.doc, cmd::Chairman), chooseHome);
}

// panelRuleAllows keeps its own rules: the panel's history button waits for a home congregation
// though the menu command does not, and the chairman button needs no home brother.
TEST(CommandRules, PanelButtonsFollowTheirOwnRules) {
    struct Case {
        const char* name;
        World::Shape shape;
        int button;
        bool expected;
    };
    const Case cases[] = {
        {"hospitality off", {}, panel::Hospitality, false},
        {"hospitality on", {.hospitality = true}, panel::Hospitality, true},
        {"readers off", {}, panel::Readers, false},
        {"readers on", {.readers = true}, panel::Readers, true},
        {"own congregation with one", {0, 1}, panel::OwnCongregation, false},
        {"own congregation with two", {0, 2}, panel::OwnCongregation, true},
        {"history without home", {0, 1}, panel::EditHistory, false},
        {"history with home", {0, 1, true}, panel::EditHistory, true},
        // The panel's chairman button does not wait for a brother of the home congregation.
        {"chairman always", {}, panel::Chairman, true},
        {"close always", {}, panel::CloseProgram, true},
    };
    for (const Case& c : cases) {
        World w(c.shape);
        EXPECT_EQ(panelRuleAllows(w.doc, c.button), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace ambon

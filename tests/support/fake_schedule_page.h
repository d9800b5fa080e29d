// A page of the planning sheet that only writes down what the sheet tells it, for the
// tests of the sheet and of the pages that talk to their siblings.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "schedule/schedule_page.h"

namespace ambon::test {

class FakeSchedulePage : public SchedulePage {
public:
    // Every page of one sheet writes into the same log, as "<name>: <event>".
    FakeSchedulePage(std::string name, std::shared_ptr<std::vector<std::string>> log)
        : name_(std::move(name)), log_(std::move(log)) {}

    std::string caption() const override { return name_; }
    void initialise() override {
        note("initialise");
        markInitialised();
    }
    void siblingRefresh() override { note("siblingRefresh"); }
    void selectRow(int row) override { note("selectRow " + std::to_string(row)); }
    void sheetOk() override { note("ok"); }
    void sheetCancel() override { note("cancel"); }

    // Lets the page ask the sheet to refresh the others, as a page whose conflict marks
    // changed does.
    void changeConflictMarks() { refreshSiblings(); }

private:
    void note(const std::string& event) { log_->push_back(name_ + ": " + event); }

    std::string name_;
    std::shared_ptr<std::vector<std::string>> log_;
};

}  // namespace ambon::test

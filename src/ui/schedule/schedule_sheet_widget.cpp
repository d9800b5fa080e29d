// The planning sheet: renders the model and the current page, forwards tab changes, the
// "Bewerk" menu, OK, Cancel and the close box.
#include "ui/schedule/schedule_sheet_widget.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "schedule/helper_pages.h"
#include "schedule/local_talks_page.h"
#include "schedule/outgoing_page.h"
#include "schedule/overview_page.h"
#include "schedule/special_events_page.h"
#include "ui/schedule/helper_page_widget.h"
#include "ui/schedule/local_talks_page_widget.h"
#include "ui/schedule/outgoing_page_widget.h"
#include "ui/schedule/overview_page_widget.h"
#include "ui/schedule/special_events_page_widget.h"

namespace ambon::ui {

namespace {

// The widget of a page whose model is a Model; nothing for a page of another class (a
// sheet may be handed pages of its own making).
template <class Widget, class Model, class... Extra>
SchedulePageView pageWidget(SchedulePage& page, QWidget* parent, Extra&&... extra) {
    auto* model = dynamic_cast<Model*>(&page);
    if (model == nullptr) return {};
    auto* w = new Widget(*model, std::forward<Extra>(extra)..., parent);
    return {w, [w] { w->render(); }};
}

}  // namespace

SchedulePageView makeSchedulePageWidget(SheetPage kind, SchedulePage& page,
                                        std::function<void()> settleSheet, QWidget* parent) {
    switch (kind) {
        case SheetPage::Overview:
            return pageWidget<OverviewPageWidget, OverviewPage>(page, parent,
                                                                std::move(settleSheet));
        case SheetPage::LocalTalks:
            return pageWidget<LocalTalksPageWidget, LocalTalksPage>(page, parent);
        case SheetPage::Chairman:
        case SheetPage::Hospitality:
        case SheetPage::Reader:
            return pageWidget<HelperPageWidget, HelperPage>(page, parent);
        case SheetPage::Outgoing:
            return pageWidget<CSchedWidget, CSched>(page, parent);
        case SheetPage::SpecialEvents:
            return pageWidget<CCovisitWidget, CCovisit>(page, parent);
    }
    return {};
}

CTabScheduleWidget::CTabScheduleWidget(CTabSchedule& model, QWidget* parent)
    : ScreenDialog(model, parent), model_(model) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    tabs_ = new QTabWidget(this);
    // Every page's tab stays in sight: the sheet grows to the width of all captions
    // rather than hiding some behind scroll arrows.
    tabs_->setUsesScrollButtons(false);
    tabs_->setElideMode(Qt::ElideNone);
    for (int index = 0; index < model_.indexCount(); ++index) {
        SchedulePage* page = model_.page(index);
        if (page == nullptr) continue;
        SchedulePageView view = makeSchedulePageWidget(
            model_.pageKind(index), *page, [this] { settle(); }, tabs_);
        if (view.widget == nullptr) continue;
        tabs_->addTab(view.widget, qs(page->caption()));
        tabIndexes_.push_back(index);
        views_.push_back(std::move(view));
    }
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (rendering_ || tab < 0 || tab >= static_cast<int>(tabIndexes_.size())) return;
        model_.setActivePage(tabIndexes_[static_cast<std::size_t>(tab)]);
        settle();
    });

    edit_ = new QPushButton(this);
    setControlId(edit_, CTabSchedule::Edit);
    edit_->setAutoDefault(false);
    connect(edit_, &QPushButton::clicked, this, [this] {
        QMenu menu(this);
        for (const auto& item : model_.view().editMenu) {
            QAction* action = menu.addAction(qs(item.text));
            action->setData(item.command);
        }
        QAction* chosen =
            menu.exec(edit_->mapToGlobal(QPoint(0, 0)) - QPoint(0, menu.sizeHint().height()));
        if (chosen == nullptr) return;
        model_.chooseEditCommand(chosen->data().toInt());
        settle();
    });
    ok_ = new QPushButton(this);
    setControlId(ok_, CTabSchedule::Ok);
    // OK only when pressed: Enter belongs to the page (see keyPressEvent).
    ok_->setAutoDefault(false);
    bind(ok_, [this] { model_.ok(); });
    cancel_ = new QPushButton(this);
    setControlId(cancel_, CTabSchedule::Cancel);
    cancel_->setAutoDefault(false);
    bind(cancel_, [this] { model_.cancel(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(edit_);
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_, 1);
    layout->addLayout(buttons);

    model_.show();
    settle();
}

void CTabScheduleWidget::render() {
    rendering_ = true;
    const auto v = model_.view();
    setWindowTitle(qs(v.caption));
    apply(edit_, v.edit);
    apply(ok_, v.ok);
    apply(cancel_, v.cancel);
    for (std::size_t tab = 0; tab < tabIndexes_.size(); ++tab) {
        if (tabIndexes_[tab] != v.activePage) continue;
        {
            QSignalBlocker block(tabs_);
            tabs_->setCurrentIndex(static_cast<int>(tab));
        }
        // A page shows what its siblings changed the moment it comes to the front.
        views_[tab].render();
    }
    rendering_ = false;
}

void CTabScheduleWidget::keyPressEvent(QKeyEvent* event) {
    // The pages' lists take Enter for their main step; Enter anywhere else presses the
    // button that has the focus and never closes the sheet.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget());
            button != nullptr && button->isVisible() && button->isEnabled())
            button->click();
        event->accept();
        return;
    }
    ScreenDialog::keyPressEvent(event);
}

void CTabScheduleWidget::closeEvent(QCloseEvent* event) {
    // Only OK and Cancel end the sheet (the dialog hides itself on those, without a close
    // event): the pages must save or discard their work.
    event->ignore();
    model_.closeBox();
}

}  // namespace ambon::ui

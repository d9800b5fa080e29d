// The user guide's window.
#include "ui/shell/help_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QStyle>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/desktop.h"

namespace ambon::ui {

// Qt::Window makes this a separate top-level window even though it has a parent. It builds the
// browser and a three-button bar above it.
HelpWindow::HelpWindow(const QString& guide, QWidget* parent)
    : QWidget(parent, Qt::Window), guide_(guide) {
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("Ambon - Handleiding"));
    // Closing only hides the window, so the owner's pointer stays valid and the same window, with
    // its history, can be shown again.
    setAttribute(Qt::WA_DeleteOnClose, false);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    // Links inside the guide are followed here; links to web sites and mail addresses go
    // to the desktop.
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(true);

    // The tool tip is the caption with its mnemonic marker removed, so "&Terug" becomes "Terug".
    const auto makeButton = [this](QStyle::StandardPixmap icon, const QString& text,
                                   const QString& name) {
        auto* button = new QToolButton(this);
        button->setObjectName(name);
        button->setIcon(style()->standardIcon(icon));
        button->setText(text);
        button->setToolTip(QString(text).remove('&'));
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setAutoRaise(true);
        return button;
    };
    back_ = makeButton(QStyle::SP_ArrowBack, QStringLiteral("&Terug"), QStringLiteral("back"));
    forward_ =
        makeButton(QStyle::SP_ArrowForward, QStringLiteral("&Vooruit"), QStringLiteral("forward"));
    home_ = makeButton(QStyle::SP_DirHomeIcon, QStringLiteral("&Begin"), QStringLiteral("home"));
    // Back and Forward start disabled; the browser's availability signals below switch them on
    // once there is history to move through.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(home_, &QToolButton::clicked, this, [this] { showSection({}); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    // The window title follows the page's own title and falls back to the fixed title when the
    // page has none.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty() ? QStringLiteral("Ambon - Handleiding") : title);
    });

    auto* bar = new QHBoxLayout;
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addWidget(home_);
    bar->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(browser_, 1);

    // A default size, which the restored geometry saved under "help" may replace.
    resize(760, 640);
    restoreWindowGeometry(this, QStringLiteral("help"));
}

// Builds a file URL from the guide's path and puts the anchor in its fragment. An empty anchor
// leaves the fragment out, so the page opens at its top.
void HelpWindow::showSection(const QString& anchor) {
    QUrl url = QUrl::fromLocalFile(guide_);
    if (!anchor.isEmpty()) url.setFragment(anchor);
    browser_->setSource(url);
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    // The geometry is saved before the base class handles the close.
    saveWindowGeometry(this, QStringLiteral("help"));
    QWidget::closeEvent(event);
}

}  // namespace ambon::ui

// The user guide in a window of the program's own: a text browser over docs/index.html
// whose links move within the guide, while links to web sites go to the desktop's
// browser. Works without any browser installed.
#pragma once

#include <QTextBrowser>
#include <QToolButton>
#include <QWidget>

namespace ambon::ui {

class HelpWindow : public QWidget {
public:
    // guide: the full path of index.html.
    HelpWindow(const QString& guide, QWidget* parent = nullptr);

    QTextBrowser* browser() const { return browser_; }
    // Shows a section of the guide by its anchor; an empty anchor shows the start page.
    void showSection(const QString& anchor);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString guide_;
    QTextBrowser* browser_;
    QToolButton* back_;
    QToolButton* forward_;
    QToolButton* home_;
};

}  // namespace ambon::ui

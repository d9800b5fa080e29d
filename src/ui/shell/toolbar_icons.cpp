// Simple toolbar pictures painted with QPainter on a 24 x 24 grid.
#include "ui/shell/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

#include "shell/command_ids.h"

namespace ambon::ui {

namespace {

// The colours shared by the pictures. All coordinates below are on the 24 x 24 grid; the callers
// scale the painter to the real pixmap size.
const QColor kInk(40, 52, 70);
const QColor kBlue(52, 101, 164);
const QColor kGreen(78, 154, 6);
const QColor kRed(204, 0, 0);
const QColor kPaper(255, 255, 255);
const QColor kYellow(237, 212, 0);

// Round caps and joins keep short strokes and arrow tips from ending in square corners, which
// stand out at 24 pixels. The default width of 1.6 is in grid units, so it doubles on the 48 pixel
// pixmap.
QPen pen(const QColor& c, qreal w = 1.6) {
    return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Leaves a white brush and an ink pen on the painter, so anything drawn next keeps them unless it
// sets its own. Draw the sheet first, because the later marks go on top of it.
void page(QPainter& p, QRectF r) {
    p.setPen(pen(kInk, 1.2));
    p.setBrush(kPaper);
    p.drawRect(r);
}

// Draws n rules 3 units apart, starting 3 units below r's top and inset 2.5 units from each side.
// For example, top 2.5 and n = 5 gives rules at y 5.5, 8.5, 11.5, 14.5 and 17.5. Nothing keeps
// them inside r's height, so the caller picks an n that fits.
void lines(QPainter& p, QRectF r, int n) {
    p.setPen(pen(kInk.lighter(160), 1.0));
    for (int i = 0; i < n; ++i) {
        qreal y = r.top() + 3 + i * 3;
        p.drawLine(QPointF(r.left() + 2.5, y), QPointF(r.right() - 2.5, y));
    }
}

// Filled only, because the pen is removed. The shoulders are two quadratic curves rising from 3
// units below `at` to a crown 2.2 units above it, and closeSubpath shuts the base. `scale`
// multiplies every offset, so the figure grows or shrinks about `at`.
void person(QPainter& p, QPointF at, const QColor& c, qreal scale = 1.0) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(at + QPointF(-2.6 * scale, -8 * scale), 5.2 * scale, 5.2 * scale);
    QPainterPath body;
    body.moveTo(at + QPointF(-5.5 * scale, 3 * scale));
    body.quadTo(at + QPointF(-5.5 * scale, -2.2 * scale), at + QPointF(0, -2.2 * scale));
    body.quadTo(at + QPointF(5.5 * scale, -2.2 * scale), at + QPointF(5.5 * scale, 3 * scale));
    body.closeSubpath();
    p.drawPath(body);
}

void calendar(QPainter& p, QRectF r, const QColor& band) {
    page(p, r);
    p.setPen(Qt::NoPen);
    p.setBrush(band);
    p.drawRect(QRectF(r.left(), r.top(), r.width(), 4));
    p.setPen(pen(kInk.lighter(150), 1.0));
    for (qreal x = r.left() + 3; x < r.right() - 1; x += 4)
        for (qreal y = r.top() + 7; y < r.bottom() - 1; y += 4) p.drawPoint(QPointF(x, y));
}

// The pixel size equals r's height in grid units, so the painter's scale enlarges the glyph along
// with everything else. The bold font and the pen stay on the painter after this returns.
void letter(QPainter& p, const QString& text, QRectF r, const QColor& c) {
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(static_cast<int>(r.height()));
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

// Expects a painter whose transform already maps the 24 x 24 grid onto the target. Helpers leave
// their pen and brush behind, so the cases set their own before drawing. Commands without a case
// get a plain lined sheet.
void paint(QPainter& p, int command) {
    switch (command) {
        case cmd::ReturnToPanel: {
            // Back to the panel: an arrow pointing back, not the curved arrow of Undo.
            p.setPen(pen(kBlue, 2.6));
            // Three strokes from one tip at (5, 12): the shaft, then two barbs running 6 units
            // back and 6 units up or down.
            p.drawLine(QPointF(5, 12), QPointF(20, 12));
            p.drawLine(QPointF(5, 12), QPointF(11, 6));
            p.drawLine(QPointF(5, 12), QPointF(11, 18));
            break;
        }
        case cmd::Backup: {
            // A box that the data set goes into (a floppy disk would say Save).
            p.setPen(pen(kInk, 1.2));
            p.setBrush(QColor(193, 125, 17));
            // The lid is drawn after the box, so its lower edge at y 9.5 covers the box's top
            // edge.
            p.drawRect(QRectF(3.5, 9.5, 17, 11));
            p.setBrush(QColor(233, 185, 110));
            QPainterPath lid;
            lid.moveTo(2.5, 9.5);
            lid.lineTo(5.5, 4.5);
            lid.lineTo(18.5, 4.5);
            lid.lineTo(21.5, 9.5);
            lid.closeSubpath();
            p.drawPath(lid);
            p.setBrush(kPaper);
            p.drawRect(QRectF(9, 12, 6, 3));
            break;
        }
        case cmd::Print: {
            // Order matters: the incoming sheet is drawn first so the printer body hides its lower
            // part, then the printed sheet at y 14.5 is laid over the body.
            page(p, QRectF(7, 2.5, 10, 8));
            p.setPen(pen(kInk, 1.2));
            p.setBrush(QColor(186, 189, 182));
            p.drawRoundedRect(QRectF(2.5, 9.5, 19, 8), 1.5, 1.5);
            page(p, QRectF(7, 14.5, 10, 7));
            lines(p, QRectF(7, 14.5, 10, 7), 2);
            break;
        }
        case cmd::PrintPreview: {
            page(p, QRectF(3.5, 2.5, 13, 18));
            lines(p, QRectF(3.5, 2.5, 13, 18), 5);
            p.setPen(pen(kInk, 2.0));
            // An alpha of 200 lets the rules under the lens show through faintly.
            p.setBrush(QColor(220, 235, 250, 200));
            p.drawEllipse(QRectF(10, 10, 8, 8));
            p.drawLine(QPointF(17, 17), QPointF(21.5, 21.5));
            break;
        }
        // Four coloured markers 4 units apart, each with a rule level with its middle: marker i
        // spans y 4.5 + 4i to 7.7 + 4i, and its rule lies at 6 + 4i.
        case cmd::Overview: {
            page(p, QRectF(2.5, 3.5, 19, 17));
            const QColor rows[] = {QColor(128, 255, 128), QColor(135, 220, 255),
                                   QColor(255, 255, 87), QColor(255, 150, 150)};
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 4; ++i) {
                p.setBrush(rows[i]);
                p.drawRect(QRectF(3.5, 4.5 + i * 4, 5, 3.2));
            }
            p.setPen(pen(kInk.lighter(150), 1.0));
            for (int i = 0; i < 4; ++i)
                p.drawLine(QPointF(10, 6 + i * 4), QPointF(19.5, 6 + i * 4));
            break;
        }
        case cmd::LocalTalks:
            // The figure is drawn after the calendar, so it overlaps the calendar's lower right
            // corner.
            calendar(p, QRectF(2.5, 4.5, 13, 14), kBlue);
            person(p, QPointF(17.5, 20), kGreen, 0.85);
            break;
        case cmd::Chairman:
            // A figure standing behind a desk line at y 21.
            person(p, QPointF(12, 16), kBlue);
            p.setPen(pen(kInk, 1.4));
            p.drawLine(QPointF(4, 21), QPointF(20, 21));
            break;
        case cmd::Hospitality: {
            p.setPen(pen(kInk, 1.2));
            p.setBrush(QColor(193, 125, 17));
            QPainterPath house;
            // The roof comes first; the walls drawn after it cover the roof's base edge at y 11.
            house.moveTo(12, 3);
            house.lineTo(21.5, 11);
            house.lineTo(2.5, 11);
            house.closeSubpath();
            p.drawPath(house);
            p.setBrush(kPaper);
            p.drawRect(QRectF(5, 11, 14, 10));
            p.setBrush(kRed);
            p.drawRect(QRectF(10, 14, 4, 7));
            break;
        }
        case cmd::Readers: {
            p.setPen(pen(kInk, 1.2));
            p.setBrush(kPaper);
            // Two pages drawn as curves that meet at the spine, x = 12. Three text lines on each
            // page slant slightly toward the spine.
            QPainterPath book;
            book.moveTo(12, 6);
            book.quadTo(7, 3.5, 2.5, 5);
            book.lineTo(2.5, 19);
            book.quadTo(7, 17.5, 12, 20);
            book.quadTo(17, 17.5, 21.5, 19);
            book.lineTo(21.5, 5);
            book.quadTo(17, 3.5, 12, 6);
            p.drawPath(book);
            p.drawLine(QPointF(12, 6), QPointF(12, 20));
            p.setPen(pen(kBlue, 1.0));
            for (int i = 0; i < 3; ++i) {
                p.drawLine(QPointF(4.5, 8.5 + 3 * i), QPointF(10, 9 + 3 * i));
                p.drawLine(QPointF(14, 9 + 3 * i), QPointF(19.5, 8.5 + 3 * i));
            }
            break;
        }
        case cmd::Outgoing: {
            // A figure on the left with an arrow pointing away to the right.
            person(p, QPointF(8, 18), kBlue, 0.85);
            p.setPen(pen(kGreen, 2.2));
            p.drawLine(QPointF(13, 9), QPointF(21, 9));
            p.drawLine(QPointF(21, 9), QPointF(17.5, 5.5));
            p.drawLine(QPointF(21, 9), QPointF(17.5, 12.5));
            break;
        }
        case cmd::Congregations: {
            p.setPen(pen(kInk, 1.2));
            p.setBrush(kYellow.lighter(130));
            // The walls come before the roof here, so the roof's eaves overlap the top of the
            // walls.
            p.drawRect(QRectF(3.5, 10.5, 17, 10));
            p.setBrush(kBlue);
            QPainterPath roof;
            roof.moveTo(2, 11);
            roof.lineTo(12, 4);
            roof.lineTo(22, 11);
            roof.closeSubpath();
            p.drawPath(roof);
            p.setBrush(kInk.lighter(130));
            p.drawRect(QRectF(10, 14.5, 4, 6));
            break;
        }
        case cmd::Brothers:
            // The nearer figure is larger and drawn second, so it covers part of the one behind.
            person(p, QPointF(8, 19), kBlue.lighter(130), 0.8);
            person(p, QPointF(15.5, 20), kBlue, 0.95);
            break;
        case cmd::Talks: {
            page(p, QRectF(4.5, 2.5, 15, 19));
            // The glyph sits in the upper 9 units of the sheet, and the rules fill the lower part.
            letter(p, QStringLiteral("#"), QRectF(4.5, 3, 15, 9), kBlue);
            lines(p, QRectF(4.5, 11, 15, 10), 3);
            break;
        }
        case cmd::OwnCongregation: {
            p.setPen(pen(kInk, 1.2));
            // The same building as Congregations, in green, with a yellow disc of radius 3 where
            // the door would be.
            p.setBrush(kGreen.lighter(150));
            p.drawRect(QRectF(3.5, 10.5, 17, 10));
            p.setBrush(kGreen);
            QPainterPath roof;
            roof.moveTo(2, 11);
            roof.lineTo(12, 4);
            roof.lineTo(22, 11);
            roof.closeSubpath();
            p.drawPath(roof);
            p.setPen(Qt::NoPen);
            p.setBrush(kYellow);
            QPainterPath star;
            star.addEllipse(QPointF(12, 15.5), 3, 3);
            p.drawPath(star);
            break;
        }
        case cmd::WishList: {
            page(p, QRectF(4.5, 2.5, 15, 19));
            p.setPen(Qt::NoPen);
            p.setBrush(kYellow);
            QPainterPath star;
            const qreal cx = 12, cy = 11, outer = 6, inner = 2.6;
            // Ten points alternate between radius 6 and radius 2.6, π/5 apart, starting straight
            // up at −π/2. For example, i = 0 gives (12, 5), and the last point, i = 9, is an inner
            // point just left of the top before the path closes.
            for (int i = 0; i < 10; ++i) {
                qreal a = -M_PI / 2 + i * M_PI / 5;
                qreal r = i % 2 == 0 ? outer : inner;
                QPointF pt(cx + r * std::cos(a), cy + r * std::sin(a));
                if (i == 0)
                    star.moveTo(pt);
                else
                    star.lineTo(pt);
            }
            star.closeSubpath();
            p.drawPath(star);
            lines(p, QRectF(4.5, 15, 15, 6), 2);
            break;
        }
        case cmd::About:
            p.setPen(pen(kInk, 1.2));
            p.setBrush(kBlue);
            p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
            // A white glyph on a blue disc.
            letter(p, QStringLiteral("i"), QRectF(2.5, 4, 19, 16), kPaper);
            break;
        case cmd::ContextHelp: {
            p.setPen(pen(kInk, 1.0));
            p.setBrush(kPaper);
            QPainterPath cursor;
            // An arrow pointer outline, with a question mark drawn to its right.
            cursor.moveTo(3, 3);
            cursor.lineTo(3, 17);
            cursor.lineTo(6.5, 13.5);
            cursor.lineTo(9, 19);
            cursor.lineTo(11, 18);
            cursor.lineTo(8.5, 12.5);
            cursor.lineTo(13, 12.5);
            cursor.closeSubpath();
            p.drawPath(cursor);
            letter(p, QStringLiteral("?"), QRectF(12, 3, 11, 14), kBlue);
            break;
        }
        default: {
            page(p, QRectF(4.5, 2.5, 15, 19));
            lines(p, QRectF(4.5, 2.5, 15, 19), 5);
            break;
        }
    }
}

// The desktop's icon theme names (freedesktop naming) of the commands that have one.
QString themeName(int command) {
    // An empty string means the command has no theme name, and toolbarIcon then draws the picture
    // instead.
    switch (command) {
        case cmd::ReturnToPanel:
            return QStringLiteral("go-previous");
        case cmd::Backup:
            return QStringLiteral("package-x-generic");
        case cmd::Print:
            return QStringLiteral("document-print");
        case cmd::PrintPreview:
            return QStringLiteral("document-print-preview");
        case cmd::About:
            return QStringLiteral("help-about");
        default:
            return {};
    }
}

}  // namespace

// Draws at 24 and 48 pixels so the icon has a sharp pixmap at both normal and doubled sizes. The
// scale factor maps the grid onto each size, for example 2.0 for 48. The transparent fill is
// needed because a new QPixmap's contents are undefined. end() finishes painting before the pixmap
// is handed to the icon.
QIcon drawnToolbarIcon(int command) {
    QIcon icon;
    for (int size : {24, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 24.0, size / 24.0);
        paint(p, command);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QIcon toolbarIcon(int command) {
    const QString name = themeName(command);
    // hasThemeIcon is checked first so that a theme lacking the name falls back to the drawn
    // picture. An empty name skips the theme lookup altogether.
    if (!name.isEmpty() && QIcon::hasThemeIcon(name)) return QIcon::fromTheme(name);
    return drawnToolbarIcon(command);
}

// The same grid drawing at four sizes. At 16 pixels the scale is 16/24, about 0.67, so the fine
// dots and lines shrink with it.
QIcon applicationIcon() {
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / 24.0, size / 24.0);
        calendar(p, QRectF(2.5, 3.5, 19, 17), kBlue);
        person(p, QPointF(12, 20), kGreen, 0.8);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace ambon::ui

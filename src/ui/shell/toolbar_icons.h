// The toolbar pictures: the desktop's icon theme where it has a picture for the command,
// otherwise one drawn in code.
#pragma once

#include <QIcon>

namespace ambon::ui {

QIcon toolbarIcon(int command);
// The picture drawn in code, whatever the theme holds.
QIcon drawnToolbarIcon(int command);
// The program's own icon: a lectern with a calendar sheet.
QIcon applicationIcon();

}  // namespace ambon::ui

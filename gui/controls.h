#ifndef GARBWRIGHT_CONTROLS_H
#define GARBWRIGHT_CONTROLS_H

#include <QString>

class QComboBox;
class QListWidget;
class QPushButton;
class QWidget;

namespace gw {

// A box the player can type into: any part of an entry's name finds it
// (case-insensitive), in a list of the matches under the box. Text that
// names no entry goes back to the chosen entry when the box loses focus.
void makeSearchable(QComboBox *box);

// Shows only the entries of `list` whose text holds `filter` (any part,
// case-insensitive); all of them for an empty filter.
void filterList(QListWidget *list, const QString &filter);

// The main action of a page: prominent, the default. A secondary action.
// A destructive one: red, set apart by its look. Each shows clearly when it
// has the keyboard focus, and Enter presses it then.
void styleMainAction(QPushButton *button);
void styleSecondaryAction(QPushButton *button);
void styleDestructiveAction(QPushButton *button);

// The player's own pictures: the tooltip of a picture that takes one, the
// context menu entry, and the file dialog that chooses one (empty: cancelled).
QString ownPictureHint();
QString ownPictureAction();
QString chooseOwnPicture(QWidget *parent);

} // namespace gw

#endif

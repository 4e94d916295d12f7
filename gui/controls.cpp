/*
 * Sets up widgets the same way wherever they are used and supplies the texts and file dialog for
 * choosing a picture. The functions keep no state of their own; what lasts is stored in the
 * widget, such as the connection that tidies a searchable box after typing. The button styles
 * differ in their style sheets and share one helper for focus behaviour.
 */
#include "gui/controls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QIcon>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace gw {

namespace {

// The ring the actions show while they have the keyboard focus.
const char focusRing[] = "QPushButton:focus { border: 3px solid #e8a317; }";

// The ring is appended after `look`, so its 3 pixel border replaces the normal one while the
// button has focus. setStyleSheet replaces any earlier sheet on the button. In a dialog,
// autoDefault lets Enter press the focused button.
void styleAction(QPushButton *button, const QString &look)
{
    button->setIcon(QIcon());
    button->setAutoDefault(true);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setStyleSheet(look + QLatin1String(focusRing));
}

} // namespace

void makeSearchable(QComboBox *box)
{
    // Has to come first: only an editable box has the line edit and completer used below. NoInsert
    // then keeps Enter from adding typed text as a new entry.
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    QCompleter *completer = box->completer();
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    // Inline completion can only extend a typed beginning; matches in the middle of a name need
    // the popup.
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setMaxVisibleItems(12);
    QLineEdit *edit = box->lineEdit();
    // Runs on Enter or loss of focus. Passing `box` as context ends the connection with the box.
    QObject::connect(edit, &QLineEdit::editingFinished, box, [box] {
        // Compares whole texts without regard to case. With "Bow" chosen, "hammer" selects
        // "Hammer", while "ham" goes back to "Bow". Typing "bow" finds the current entry and just
        // restores its spelling. With nothing chosen, unmatched text stays.
        const int index = box->findText(box->currentText(), Qt::MatchFixedString);
        if (index >= 0 && index != box->currentIndex())
            box->setCurrentIndex(index);
        else if (box->currentIndex() >= 0)
            box->setEditText(box->itemText(box->currentIndex()));
    });
}

// Hides rows instead of removing them, so row numbers stay valid. Each call sets every row anew,
// which brings rows back when the filter gets shorter; blanks alone count as no filter.
void filterList(QListWidget *list, const QString &filter)
{
    const QString wanted = filter.trimmed();
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        item->setHidden(!wanted.isEmpty() && !item->text().contains(wanted, Qt::CaseInsensitive));
    }
}

void styleMainAction(QPushButton *button)
{
    styleAction(button, QStringLiteral("QPushButton { background-color: #2f6db5; color: white; font-weight: bold; "
                                       "font-size: 11pt; border: 1px solid #1c4a80; border-radius: 4px; "
                                       "padding: 7px 20px; }"
                                       "QPushButton:hover { background-color: #3b7dc8; }"
                                       "QPushButton:pressed { background-color: #245a96; }"
                                       "QPushButton:disabled { background-color: #a4b2c3; }"));
    // In a dialog, Enter presses this button when no other auto-default button has the focus.
    button->setDefault(true);
}

void styleSecondaryAction(QPushButton *button)
{
    styleAction(button, QStringLiteral("QPushButton { background-color: #f3f4f6; color: #1e2630; "
                                       "border: 1px solid #8b95a3; border-radius: 4px; padding: 5px 14px; }"
                                       "QPushButton:hover { background-color: #e6e9ee; }"
                                       "QPushButton:disabled { color: #9aa3ae; border-color: #c3c9d1; }"));
}

// Does not become the default, so Enter reaches it only through focus.
void styleDestructiveAction(QPushButton *button)
{
    styleAction(button, QStringLiteral("QPushButton { background-color: #fcebea; color: #a11b12; "
                                       "border: 1px solid #c0392b; border-radius: 4px; padding: 5px 14px; }"
                                       "QPushButton:hover { background-color: #f8d7d4; }"
                                       "QPushButton:disabled { color: #c99a96; border-color: #e3b9b5; }"));
}

QString ownPictureHint()
{
    return QCoreApplication::translate("MainWindow",
                                       "Drop a picture here, or right-click, to use your own picture for this look.");
}

QString ownPictureAction()
{
    return QCoreApplication::translate("MainWindow", "Use your own picture...");
}

QString chooseOwnPicture(QWidget *parent)
{
    // Builds the filter from the formats this Qt installation can read, for example "*.png *.jpg".
    // It goes by file name only; whether the content can be decoded shows when keepOwnPicture
    // reads it.
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QFileDialog::getOpenFileName(parent, QCoreApplication::translate("MainWindow", "Choose a picture"),
                                        QDir::homePath(),
                                        QCoreApplication::translate("MainWindow", "Pictures (%1)")
                                            .arg(patterns.join(QLatin1Char(' '))));
}

} // namespace gw
